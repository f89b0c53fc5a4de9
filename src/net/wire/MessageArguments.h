/*
 * Pairs each kind of message argument with its C++ type, its wire form and a test for received
 * values. All of it is static, so a message can list kinds as template parameters and `Messenger`
 * can expand `Read` and `IsValid` over them. Writing checks nothing: the test runs on the
 * receiving side, once the whole message has been read.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/cards/CardId.h"
#include "platform/realtime/NetMessage.h"

// The kinds of argument a battle message can carry. Each says how it is written, how it is read, and which
// received values make sense.
namespace tessivar::wire {

struct Unrestricted {
    template <class T>
    static constexpr bool IsValid(const T&) {
        return true;
    }
};

// A byte from 0 to `Max`; where `OrNone` is set, 255 too.
template <int Max, bool OrNone = false>
struct ByteUpTo {
    using Value = int;
    // The cast keeps the low eight bits, so -1 travels as 255, the value that `OrNone` lets
    // through, while 256 would arrive as 0.
    static void Write(NetMessage& out, int value) { out.Byte(static_cast<std::uint8_t>(value)); }
    static int Read(NetMessageReader& in) { return in.Byte(); }
    // No lower bound is needed for a value read from a byte. `CellOrNone` takes 0 to 11 and 255,
    // and refuses 12.
    static constexpr bool IsValid(int value) { return value <= Max || (OrNone && value == 255); }
};

using Byte = ByteUpTo<255>;
using Flag = ByteUpTo<1>;
using Side = ByteUpTo<1>;
using SideOrNone = ByteUpTo<1, true>;
using Cell = ByteUpTo<11>;
using CellOrNone = ByteUpTo<11, true>;
using HandSlot = ByteUpTo<9>;
using CardCount = ByteUpTo<10>;

struct Bool : Unrestricted {
    using Value = bool;
    static void Write(NetMessage& out, bool value) { out.Bool(value); }
    static bool Read(NetMessageReader& in) { return in.Bool(); }
};

struct UInt16 : Unrestricted {
    using Value = int;
    // Keeps the low sixteen bits: 65536 would arrive as 0.
    static void Write(NetMessage& out, int value) { out.UInt16(static_cast<std::uint16_t>(value)); }
    static int Read(NetMessageReader& in) { return in.UInt16(); }
};

struct Int32 : Unrestricted {
    using Value = int;
    static void Write(NetMessage& out, int value) { out.Int32(value); }
    static int Read(NetMessageReader& in) { return in.Int32(); }
};

struct Card : Unrestricted {
    using Value = CardId;
    static void Write(NetMessage& out, CardId card) { out.UInt16(static_cast<std::uint16_t>(card)); }
    static CardId Read(NetMessageReader& in) { return static_cast<CardId>(in.UInt16()); }
};

// The value is a view that owns nothing, so a handler that needs the bytes after it returns must
// copy them.
struct Bytes : Unrestricted {
    using Value = std::span<const std::uint8_t>;
    static void Write(NetMessage& out, Value bytes) { out.ByteArray(bytes); }
    static Value Read(NetMessageReader& in) { return in.ByteArray(); }
};

struct UInt16s : Unrestricted {
    using Value = std::vector<std::uint16_t>;
    static void Write(NetMessage& out, const Value& values) { out.UInt16Array(values); }
    static Value Read(NetMessageReader& in) { return in.UInt16Array(); }
};

struct Text : Unrestricted {
    using Value = std::string;
    static void Write(NetMessage& out, std::string_view text) { out.String(text); }
    static Value Read(NetMessageReader& in) { return in.String(); }
};

} // namespace tessivar::wire
