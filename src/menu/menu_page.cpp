/*
 * Sends a page to the run function of its kind by visiting the MenuPage variant with an overload
 * set built from lambdas. It also tells whether a page must run before column 2 is drawn, which is
 * true only for step editors that set stepsBeforeEntries.
 */
#include "menu/menu_page.h"

namespace {

template <class... Kinds>
struct PageRunner : Kinds... {
    using Kinds::operator()...;
};

}  // namespace

void RunMenuPage(const MenuPage& page) {
    std::visit(PageRunner{
                   [](const NoPage&) {},
                   [](const FixedListPage& p) { RunFixedList(p); },
                   [](const ListWindowPage& p) { RunListWindow(p); },
                   [](const StepEditorPage& p) { RunStepEditor(p); },
                   [](const TextFieldPage& p) { RunTextField(p); },
                   [](const ImmediateEntryPage& p) { RunImmediateEntry(p); },
                   [](const CustomPage& p) { p.run(); },
               },
               page);
}

bool RunsBeforeEntries(const MenuPage& page) {
    const auto* editor = std::get_if<StepEditorPage>(&page);
    return editor && editor->stepsBeforeEntries;
}
