#pragma once

void DrawOfficeRoom();
void UpdateConversationScene();
