#include "conversation/conversation_scene.h"

void DrawOfficeRoom() {}

void UpdateConversationScene() {}

void StartPreBattleConversation() {}
