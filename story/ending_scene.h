#pragma once

void UpdateEndingScene();
