#pragma once

void UpdateFieldScene();
