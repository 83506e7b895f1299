#pragma once

#include <array>
#include <tuple>
#include <type_traits>

#include "app/command_table.h"
#include "base/json_reader.h"

namespace vorlane::app {

template <class Value>
Value read_argument(std::string_view command, const Json& arguments, std::string_view key) {
  try {
    if (!is_optional<Value> && !arguments.contains(key))
      throw Error("command {} missing required key {}", command, key);
    return read_json<Value>(json_at(arguments, key));
  } catch (const Error& fault) {
    throw Error("invalid args `{}` for command `{}`: {}", key, command, fault.what());
  }
}

/// The parameters of a function, as plain types. A member function's object is its first.
template <class Function>
struct ParametersOf;
template <class Result, class... Parameters>
struct ParametersOf<Result (*)(Parameters...)> {
  using Types = std::tuple<std::remove_cvref_t<Parameters>...>;
};
template <class Result, class Object, class... Parameters>
struct ParametersOf<Result (Object::*)(Parameters...)> : ParametersOf<Result (*)(Object&, Parameters...)> {};
template <class Result, class Object, class... Parameters>
struct ParametersOf<Result (Object::*)(Parameters...) const> : ParametersOf<Result (*)(Object&, Parameters...)> {};

/// Makes commands of plain functions. A function's last parameters are read from the call's arguments, one for each
/// key given; those before them are services, which are picked by their type.
template <class... Services>
class CommandBinder {
 public:
  explicit CommandBinder(CommandTable& table, Services&... services) : table_(table), services_(services...) {}

  void sync(const char* name, auto function, auto... keys) { add(name, CommandTable::Mode::sync, function, keys...); }
  void async(const char* name, auto function, auto... keys) { add(name, CommandTable::Mode::async, function, keys...); }

 private:
  template <class Function, class... Keys>
  void add(const char* name, CommandTable::Mode mode, Function function, Keys... keys) {
    using Types = typename ParametersOf<Function>::Types;
    table_.add(name, mode,
               bind<Types>(name, function, std::array<const char*, sizeof...(Keys)>{keys...},
                           std::make_index_sequence<std::tuple_size_v<Types> - sizeof...(Keys)>(),
                           std::index_sequence_for<Keys...>()));
  }

  template <class Types, size_t... service, size_t... argument>
  CommandTable::Body bind(const char* name, auto function, auto keys, std::index_sequence<service...>,
                          std::index_sequence<argument...>) const {
    using Call = std::tuple<std::tuple_element_t<service, Types>&...,
                            std::tuple_element_t<sizeof...(service) + argument, Types>...>;
    [[maybe_unused]] const auto services = services_;
    return [=]([[maybe_unused]] const Json& arguments) -> std::string {
      // Braces evaluate in order, so the first faulty argument is the one reported.
      // NOLINTNEXTLINE(misc-const-correctness): it is moved from
      Call call{std::get<std::tuple_element_t<service, Types>&>(services)...,
                read_argument<std::tuple_element_t<sizeof...(service) + argument, Types>>(name, arguments,
                                                                                          keys[argument])...};
      if constexpr (std::is_void_v<decltype(std::apply(function, std::move(call)))>) {
        std::apply(function, std::move(call));
        return "null";
      } else {
        return json_text(std::apply(function, std::move(call)));
      }
    };
  }

  CommandTable& table_;
  std::tuple<Services&...> services_;
};

}  // namespace vorlane::app
