#pragma once

void UpdateGameOverScene();
