#pragma once

void UpdateTitleScene();
