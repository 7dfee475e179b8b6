#pragma once

#include "base/Signal.h"

/// Lists the member functions that content may call by name. Each takes nothing, one `int` or one `std::string`.
/// It must stand in a public section.
#define OPERATIONS(...)                             \
    template <class Visitor>                        \
    static void ForEachOperation(Visitor&& visit) { \
        VASK_RESCAN(VASK_OPERATION(__VA_ARGS__, ))  \
    }

/// As `OPERATIONS`, besides those of the base class.
#define DERIVED_OPERATIONS(Base, ...)               \
    template <class Visitor>                        \
    static void ForEachOperation(Visitor&& visit) { \
        VASK_RESCAN(VASK_OPERATION(__VA_ARGS__, ))  \
        Base::ForEachOperation(visit);              \
    }

// A generic lambda, unlike a pointer to member, lets an operation be overloaded. The rest repeats it for each name.
#define VASK_OPERATION(name, ...)                                                                    \
    visit(#name, [](auto& self, const auto&... argument) -> decltype(void(self.name(argument...))) { \
        self.name(argument...);                                                                      \
    });                                                                                              \
    __VA_OPT__(VASK_OPERATION_AGAIN VASK_PARENTHESES(__VA_ARGS__))
#define VASK_OPERATION_AGAIN() VASK_OPERATION
#define VASK_PARENTHESES ()
#define VASK_RESCAN(...) VASK_RESCAN_8(VASK_RESCAN_8(VASK_RESCAN_8(VASK_RESCAN_8(__VA_ARGS__))))
#define VASK_RESCAN_8(...) VASK_RESCAN_2(VASK_RESCAN_2(VASK_RESCAN_2(VASK_RESCAN_2(__VA_ARGS__))))
#define VASK_RESCAN_2(...) VASK_RESCAN_1(__VA_ARGS__)
#define VASK_RESCAN_1(...) __VA_ARGS__

namespace vask {

/// A signal that content connects by naming an operation: `"onClick": "PressYes"`, `"SelectTab(2)"`,
/// `"shop.PanelInit"`, or a list of these. Code connects to it as to any other signal.
class Operation : public Signal<> {};

}  // namespace vask
