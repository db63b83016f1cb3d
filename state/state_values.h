// How each subsystem names its program-wide values for the runner's state dump. The table sits at
// the foot of the subsystem's own file; only the runner reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum class ValueType { INT32, UINT32, FLOAT, DOUBLE };

struct StateValue {
  const char* name;
  const void* first;
  ValueType type;
  int count;              // 1 for a single value; more for an array, shown as name[i]
  std::ptrdiff_t stride;  // bytes from one shown element to the next
  const char* field;      // for a field of a record array, ".x": shown as name[i].x
};

using StateTable = std::span<const StateValue>;

template <typename T>
constexpr ValueType TypeOf();
template <>
constexpr ValueType TypeOf<int32_t>() {
  return ValueType::INT32;
}
template <>
constexpr ValueType TypeOf<uint32_t>() {
  return ValueType::UINT32;
}
template <>
constexpr ValueType TypeOf<float>() {
  return ValueType::FLOAT;
}
template <>
constexpr ValueType TypeOf<double>() {
  return ValueType::DOUBLE;
}

template <typename T>
constexpr StateValue Value(const char* name, const T& value) {
  return {name, &value, TypeOf<T>(), 1, 0, ""};
}

template <typename T, size_t N>
constexpr StateValue Values(const char* name, const T (&values)[N]) {
  return {name, values, TypeOf<T>(), static_cast<int>(N), sizeof(T), ""};
}

// One field of every record of an array: `RecordField("enemyShots", enemyShots, &EnemyShot::x,
// ".x")` shows enemyShots[0].x, enemyShots[1].x, ...
template <typename Record, size_t N, typename T>
StateValue RecordField(const char* name, const Record (&records)[N], T Record::*member,
                       const char* field) {
  return {name, &(records[0].*member), TypeOf<T>(), static_cast<int>(N), sizeof(Record), field};
}
