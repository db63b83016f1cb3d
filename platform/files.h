// How the kit replaces a file durably, opened up for tests of what each failing step leaves.
#pragma once

#include <functional>

namespace kit {

// The steps ReplaceFileDurably takes with the operating system, in this order.
enum class ReplaceStep { CREATE_DRAFT, WRITE_DRAFT, FLUSH_DRAFT, RENAME_DRAFT, FLUSH_FOLDER };
// Called before each step; an error number it returns fails that step instead, as a failing disk
// would. For tests of what each failure leaves behind; unset, every step runs.
void SetReplaceStepHook(std::function<int(ReplaceStep)> hook);

}  // namespace kit
