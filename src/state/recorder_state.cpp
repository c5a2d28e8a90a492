/*
 * Defines the recorder state and the replaceable allocator that SlotFrames uses.
 */
#include "state/recorder_state.h"

#include <new>

namespace {

CarRecFrame* AllocateZeroedFrames() { return new (std::nothrow) CarRecFrame[kRecFrameCapacity](); }

}  // namespace

RecorderStateRecord RecorderState;
RecFrameAllocator AllocateRecFrames = AllocateZeroedFrames;

CarRecFrame* SlotFrames(CarRecSlot& slot) {
    // A null result leaves the slot null, so the next call tries to allocate again.
    if (!slot.frames) slot.frames.reset(AllocateRecFrames());
    return slot.frames.get();
}
