// The menu's callbacks on the game's drawing events: the world labels, the
// menu frame and the key poller.
#pragma once

void DrawWorldLabels();
void RunMenuFrame();
void PollKeys();
