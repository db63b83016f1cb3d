// The floor start-up is measured against: the game's PNG files decoded by the same decoder alone,
// with nothing of the game around it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every PNG file of the pictures archive in `archivePath`, read into memory.
std::vector<std::vector<uint8_t>> ReadArchivedPngs(const std::string& archivePath,
                                                   const std::string& key);

// Milliseconds to decode every file to RGBA on `threads` threads: whole, as the game decodes the
// content tool's kind of PNG when it is small enough, and otherwise row by row.
double DecodeFloorMs(const std::vector<std::vector<uint8_t>>& pngs, int threads);

// Resident memory of a process ("self" or a process number), in megabytes, from a line of its
// /proc status such as "VmHWM:" (peak) or "VmRSS:" (now).
double StatusMegabytes(const std::string& process, const std::string& field);
