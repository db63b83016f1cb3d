#pragma once

void DrawOfficeRoom();
void UpdateConversationScene();
// The entry from the field: the talk before the battle from its first frame.
void StartPreBattleConversation();
