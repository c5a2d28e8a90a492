// The game's script interpreter as the plug-in's runner uses it: "initialise"
// and "process one command" on a script record, and the entity handle
// routines. One command is decoded from the record's instruction pointer and
// run by the simulated game's command handlers.
#include <cstring>
#include <memory>
#include <optional>

#include "asi_game_image.h"
#include "host/sim/game_fault.h"

namespace asi {

namespace {

constexpr std::uint32_t kInitScript = 0x4648E0;
constexpr std::uint32_t kProcessOneCommand = 0x469EB0;

constexpr std::uint32_t kCurrentIpField = 0x14;
constexpr std::uint32_t kLocalsField = 0x3C;
constexpr std::uint32_t kLocalCount = 32;
constexpr std::uint32_t kConditionField = 0xC5;
constexpr std::uint32_t kCommandLimit = 4096;  // bytes one command may take

constexpr std::uint8_t kTypeEnd = 0x00;
constexpr std::uint8_t kTypeInt = 0x01;
constexpr std::uint8_t kTypeLocal = 0x03;
constexpr std::uint8_t kTypeFloat = 0x06;
constexpr std::uint8_t kTypeText = 0x0E;

struct HandleRoutines {
    sim::Pool pool;
    std::uint32_t handleOf, entityOf;
};
constexpr HandleRoutines kHandleRoutines[] = {
    {sim::Pool::Ped, 0x54FF60, 0x54FF90},
    {sim::Pool::Vehicle, 0x54FFC0, 0x54FFF0},
    {sim::Pool::Object, 0x550020, 0x550050},
};

struct Interpreter {
    Process& process;
    // Handles the plug-in took since the last command, with their pools: they
    // say which pool an entity argument of the next command belongs to.
    std::vector<std::pair<sim::Pool, std::int32_t>> handlesTaken;

    std::int32_t HandleOf(sim::Pool pool, std::uint32_t entity) {
        sim::Game& game = process.game;
        // A removed entity has no handle (as the Linux build passes it).
        const std::int32_t handle = game.EntityExists(entity) && game.PoolOf(entity) == pool ? game.HandleOf(entity) : -1;
        handlesTaken.emplace_back(pool, handle);
        return handle;
    }

    // The k-th handle taken belongs to the k-th entity argument: each goes to
    // the first integer argument from the previous one on that holds it.
    std::vector<std::optional<sim::Pool>> PoolsOf(const sim::CodedCommand& command) const {
        std::vector<std::optional<sim::Pool>> pools(command.args.size());
        std::size_t next = 0;
        for (std::size_t i = 0; i < command.args.size() && next < handlesTaken.size(); ++i) {
            if (command.args[i].kind != host::ArgKind::Int || command.args[i].i != handlesTaken[next].second) continue;
            pools[i] = handlesTaken[next++].first;
        }
        return pools;
    }

    GameAddr EntityOf(std::optional<sim::Pool> known, std::int32_t handle) {
        if (handle == -1) return 0;
        sim::Game& game = process.game;
        if (known) {
            const GameAddr entity = game.EntityFromHandle(*known, handle);
            return game.EntityExists(entity) ? entity : 0;
        }
        for (const HandleRoutines& routines : kHandleRoutines)
            if (GameAddr entity = game.EntityFromHandle(routines.pool, handle); game.EntityExists(entity)) return entity;
        return 0;
    }

    void ProcessOneCommand(Machine& m) {
        const std::uint32_t script = m.Get(Reg::Ecx);
        std::uint32_t ip = m.Get32(script + kCurrentIpField);
        const std::uint32_t start = ip;
        auto byte = [&] {
            if (ip - start >= kCommandLimit) throw AsiFault("a script command runs past its end at " + HexAddress(start));
            std::uint8_t value = 0;
            m.Read(ip++, &value, 1);
            return value;
        };
        auto word32 = [&] {
            std::uint32_t value = 0;
            for (int i = 0; i < 4; ++i) value |= std::uint32_t{byte()} << (8 * i);
            return value;
        };
        std::uint16_t opcode = byte();
        opcode |= static_cast<std::uint16_t>(byte() << 8);

        // The game knows each command's argument count from its own tables;
        // the emulation reads arguments up to the zero byte the runner leaves
        // after the last one.
        sim::CodedCommand command;
        std::vector<std::unique_ptr<std::string>> texts;
        std::vector<std::uint32_t> locals;  // per argument, its local variable
        for (std::uint8_t type; (type = byte()) != kTypeEnd;) {
            host::ScriptArg arg{host::ArgKind::Int, {}};
            std::uint32_t local = 0;
            switch (type) {
            case kTypeInt: arg.i = static_cast<std::int32_t>(word32()); break;
            case kTypeFloat: {
                const std::uint32_t bits = word32();
                arg.kind = host::ArgKind::Float;
                std::memcpy(&arg.f, &bits, 4);
                break;
            }
            case kTypeText: {
                const std::uint8_t length = byte();
                auto text = std::make_unique<std::string>();
                for (std::uint8_t i = 0; i < length; ++i) text->push_back(static_cast<char>(byte()));
                arg.kind = host::ArgKind::Text;
                arg.text = text->c_str();
                texts.push_back(std::move(text));
                break;
            }
            case kTypeLocal:
                local = byte();
                local |= std::uint32_t{byte()} << 8;
                if (local >= kLocalCount) throw AsiFault("script command output to local " + std::to_string(local));
                arg.kind = host::ArgKind::OutInt;
                arg.outInt = nullptr;
                break;
            default:
                throw AsiFault("script command " + sim::Hex(opcode, 4) + " with argument type " + std::to_string(type) +
                               ", which the emulation does not decode");
            }
            command.args.push_back(arg);
            locals.push_back(local);
        }
        const std::vector<std::optional<sim::Pool>> pools = PoolsOf(command);
        command.entityOf = [this, &pools](std::size_t i, std::int32_t handle) { return EntityOf(pools.at(i), handle); };
        command.setLocal = [&](std::size_t i, std::uint32_t bits) {
            m.Set32(script + kLocalsField + 4 * locals.at(i), bits);
        };
        const bool result = process.game.RunCodedCommand(opcode, command);
        handlesTaken.clear();
        const std::uint8_t condition = result ? 1 : 0;
        m.Write(script + kConditionField, &condition, 1);
        m.Set32(script + kCurrentIpField, ip);
        m.Return(0);
    }
};

}  // namespace

void ServeScriptInterpreter(Process& process, GameImage& image) {
    auto interpreter = std::make_shared<Interpreter>(Interpreter{process, {}});
    image.SetRoutine(kInitScript, [](Machine& m) { m.Return(0); });
    image.SetRoutine(kProcessOneCommand, [interpreter](Machine& m) { interpreter->ProcessOneCommand(m); });
    for (const HandleRoutines& routines : kHandleRoutines) {
        image.SetRoutine(routines.handleOf, [interpreter, routines](Machine& m) {
            m.Return(static_cast<std::uint32_t>(interpreter->HandleOf(routines.pool, m.Arg(0))));
        });
        image.SetRoutine(routines.entityOf, [&process, routines](Machine& m) {
            const auto handle = static_cast<std::int32_t>(m.Arg(0));
            const GameAddr entity = handle == -1 ? 0 : process.game.EntityFromHandle(routines.pool, handle);
            m.Return(process.game.EntityExists(entity) ? entity : 0);
        });
    }
}

}  // namespace asi
