// Trying moves ahead: a copy of the whole running game, made with fork, plays on and reports one
// number, while the game in this process stays exactly where it was.
#pragma once

#include <functional>

// What `playAhead` returns in the copy, or `failed` when the copy could not be made or died.
int Probe(const std::function<int()>& playAhead, int failed);
