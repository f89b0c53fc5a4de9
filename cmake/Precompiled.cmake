# Most of a clean build goes to reading other projects' headers again in every unit: the standard library, Qt
# and GoogleTest. Those are precompiled, once for each kind of target; the project's own headers never are, so
# that a change to one recompiles only what reads it. A unit that forgets an include still builds here, so the
# sanitize preset turns precompiled headers off (CMAKE_DISABLE_PRECOMPILE_HEADERS) and ./check --full builds it.

# What most units read, directly or through the runtime's headers.
set(tessivar_precompiled_std
    <algorithm> <array> <atomic> <bit> <bitset> <chrono> <cmath> <compare> <concepts> <coroutine> <cstddef>
    <cstdint> <cstdlib> <cstring> <deque> <exception> <functional> <initializer_list> <istream> <iterator>
    <limits> <map> <memory> <mutex> <numeric> <optional> <ostream> <set> <span> <sstream> <stdexcept> <string>
    <string_view> <system_error> <tuple> <type_traits> <unordered_map> <utility> <variant> <vector>)
# What the scene items, their moc output and the QML type registration read.
set(tessivar_precompiled_qt
    <QColor> <QImage> <QList> <QMetaType> <QObject> <QPointer> <QPointF> <QQmlComponent> <QQmlEngine>
    <QQuickItem> <QQuickWindow> <QRect> <QSize> <QSizeF> <QString> <QTransform> <QVariant>
    <QtQml/qqmlregistration.h>)
set(tessivar_precompiled_tests <gmock/gmock.h> <gtest/gtest.h>)

# Gives every library, fixture and test program of the project the precompiled headers of its kind: the
# standard library, and Qt for those that use a screen folder, and GoogleTest for test programs. GCC takes a
# precompiled header only where the flags that shape it match, so each kind is made once, by the target of
# that kind that uses the fewest others and so can begin first, and the others reuse it. A target that links
# libraries of its own (PRIVATE) may have other flags, and makes its own. Where flags do not match after all,
# GCC reads the headers as text and -Winvalid-pch says so, which warnings as errors make a failure.
function(tessivar_precompile_headers)
    tessivar_targets(targets ${PROJECT_SOURCE_DIR})
    set(kinds "")
    foreach(target IN LISTS targets)
        get_target_property(role ${target} TESSIVAR_ROLE)
        if(NOT role)
            continue()
        endif()
        tessivar_closure(closure ${target})
        set(kind std)
        foreach(used IN LISTS closure target)
            get_target_property(screens ${used} TESSIVAR_SCREENS)
            if(screens)
                set(kind qt)
            endif()
        endforeach()
        set(headers ${tessivar_precompiled_std})
        if(kind STREQUAL "qt")
            list(APPEND headers ${tessivar_precompiled_qt})
        endif()
        if(role STREQUAL "tests")
            string(APPEND kind _tests)
            list(APPEND headers ${tessivar_precompiled_tests})
        endif()

        get_target_property(private ${target} TESSIVAR_PRIVATE)
        if(private)
            target_precompile_headers(${target} PRIVATE ${headers})
            continue()
        endif()
        list(APPEND kinds ${kind})
        list(APPEND members_${kind} ${target})
        set(headers_${kind} ${headers})
        list(LENGTH closure uses)
        if(NOT DEFINED donor_${kind} OR uses LESS fewest_${kind})
            set(donor_${kind} ${target})
            set(fewest_${kind} ${uses})
        endif()
    endforeach()

    list(REMOVE_DUPLICATES kinds)
    foreach(kind IN LISTS kinds)
        target_precompile_headers(${donor_${kind}} PRIVATE ${headers_${kind}})
        list(REMOVE_ITEM members_${kind} ${donor_${kind}})
        foreach(target IN LISTS members_${kind})
            target_precompile_headers(${target} REUSE_FROM ${donor_${kind}})
        endforeach()
    endforeach()
endfunction()
