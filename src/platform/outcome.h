#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform {

// The error numbers of the refusals that are the program's own, not the
// system's (whose errno values are all above 0).
//
// A FIFO, a device or a socket, which the system would open without
// complaint, where a regular file is wanted.
inline constexpr int not_a_regular_file = -1;
// A lock that another open description holds.
inline constexpr int held_elsewhere = -2;
// A batch that found another file by that name, or other bytes where it
// relied on them, with nothing written.
inline constexpr int changed_since_read = -3;
// An earlier save's journal still beside the file, with nothing written.
inline constexpr int journal_in_the_way = -4;
// A batch that found no file by that name any more, with nothing written.
inline constexpr int gone_since_read = -5;

// Why something was not done: the message to show and, when the system
// refused, its error number (0 otherwise), or one of those above.
struct Refusal {
  std::string message;
  int error_number = 0;
  // Set only when part of the work was done and could not be undone, so
  // that the thing worked on is no longer as it was (a file written in part).
  bool left_in_part = false;
  friend bool operator==(const Refusal&, const Refusal&) = default;
};

// A value, or the refusal that stands in its place; never both, never
// neither. Warnings that go with a value belong to the value.
template <class T>
class Outcome {
 public:
  Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Outcome(Refusal refusal) : state_(std::in_place_index<1>, std::move(refusal)) {}

  bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  // Only when has_value().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  // Only when !has_value().
  const Refusal& refusal() const { return std::get<1>(state_); }

 private:
  std::variant<T, Refusal> state_;
};

// The form of an action, which gives nothing back: done (`return {};`), or
// the refusal that says why not. Never dropped unlooked-at, so that no
// refusal goes unseen.
template <>
class [[nodiscard]] Outcome<void> {
 public:
  Outcome() = default;
  Outcome(Refusal refusal) : refusal_(std::move(refusal)), done_(false) {}

  bool done() const { return done_; }
  explicit operator bool() const { return done_; }

  // Only when !done().
  const Refusal& refusal() const { return refusal_; }

 private:
  Refusal refusal_;
  bool done_ = true;
};

using Done = Outcome<void>;

}  // namespace platform
