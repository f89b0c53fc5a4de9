/*
 * Reads a byte string as a run of network messages, delivers them to a match of two peers and
 * reports the first illegal effect. The first byte chooses the starting position; each record
 * after it has a control byte, a length byte and a payload. What the receiving peer knows is
 * compared before and after the delivery, then the match runs for the frames the control byte asks
 * for and its state is checked. The generator writes the same format from a seed, with messages
 * that are mostly well formed so that they get past the first checks.
 */
#include "support/net/MessageFuzzer.h"

#include <algorithm>
#include <bit>
#include <string>
#include <tuple>
#include <type_traits>

#include "support/net/PracticeCards.h"

namespace tessivar {
namespace {

using namespace practice;
using Bytes = std::vector<std::uint8_t>;

// The low three bits of a control byte are flags and the upper five a number of frames. 21 is 16 +
// 4 + 1: private data for the guest, followed by 2 frames.
constexpr std::uint8_t ToGuest = 1;
constexpr std::uint8_t FromStranger = 2;
constexpr std::uint8_t AsPrivateData = 4;
constexpr int FramesShift = 3;

// The shape of an argument: n is a number, c a card, and b and w are arrays of bytes and of cards.
template <class Argument>
constexpr char ShapeOf() {
    if constexpr (std::is_same_v<Argument, wire::Card>)
        return 'c';
    else if constexpr (std::is_same_v<Argument, wire::Bytes> || std::is_same_v<Argument, wire::Text>)
        return 'b';
    else if constexpr (std::is_same_v<Argument, wire::UInt16s>)
        return 'w';
    else {
        // A new kind of argument stops the build here until it gets a shape, instead of being sent
        // as a number.
        static_assert(std::is_integral_v<typename Argument::Value>,
                      "the fuzzer has no shape for this argument");
        return 'n';
    }
}

// The message is passed only so that its argument types can be deduced. One without arguments
// gives an empty string.
template <wire::Direction Way, class... Arguments>
std::string ArgumentShapes(wire::Message<Way, Arguments...>) {
    return {ShapeOf<Arguments>()...};
}

// The arguments of each message by its number, and of one number past the last, which no message has. The
// bytes of the streams' messages are action records (r).
std::array<std::string, wire::MessageCount + 2> MakeShapes() {
    // The last slot is the number that no message has; it gets one number as its argument. A slot
    // that no message claims stays empty, and AnyMessage then sends the index alone.
    std::array<std::string, wire::MessageCount + 2> shapes;
    std::apply([&](auto... messages) { ((shapes[messages.index] = ArgumentShapes(messages)), ...); },
               wire::AllMessages);
    // Both streams look like plain byte arrays by type, so their shape is changed by hand after
    // the table is filled.
    for (const auto stream : {wire::RPC_ActionStream.index, wire::RPC_ActionStreamChunk.index})
        std::ranges::replace(shapes[stream], 'b', 'r');
    shapes.back() = "n";
    return shapes;
}

const std::array<std::string, wire::MessageCount + 2> Shapes = MakeShapes();

// Moves and streams have the most behind them, so they come up more often than the rest.
constexpr std::array Favourites{
    wire::RPC_PlayCardWithPlay.index, wire::RPC_PlayCardWithPlay.index, wire::RPC_PlayCardWithPlay.index,
    wire::RPC_PlayCard.index,         wire::RPC_PlayCard.index,         wire::RPC_Attack.index,
    wire::RPC_Attack.index,           wire::RPC_Attack.index,           wire::RPC_RequestMulligan.index,
    wire::RPC_SubmitClientDeck.index, wire::RPC_ActionStream.index,     wire::RPC_ActionStream.index,
    wire::RPC_ActionStreamChunk.index};

// Arrange deals these same cards to both sides, so a card drawn from this list is often one the
// player really holds.
constexpr std::array HandCards{CardOf(Archer), CardOf(Slinger), CardOf(Rider), Bolt, Fireball,
                               Insight,        Blessing,        Muster,        Storm};

// A quarter of the numbers are edge values, a quarter are cell indices and half are 0 or 1, which
// fit a side or a low slot. Repeating 255 makes it 3 of the 11 edges.
int AnyNumber(Random& random) {
    constexpr std::array Edges{-1, 11, 12, 254, 255, 255, 255, 256, 65535, INT32_MAX, INT32_MIN};
    switch (random.Range(0, 4)) {
    case 0: return random.Pick(Edges);
    case 1: return random.Range(0, CellCount);
    default: return random.Range(0, 2);
    }
}

// Seven in eight are cards from the hand. The rest are numbers cut to 16 bits, so -1 becomes 65535
// and INT32_MIN becomes 0.
std::uint16_t AnyCard(Random& random) {
    return static_cast<std::uint16_t>(random.Range(0, 8) > 0 ? ToInt(random.Pick(HandCards))
                                                             : AnyNumber(random));
}

// Each number is cut to its low byte: -1 gives 255 and 256 gives 0.
Bytes AnyBytes(Random& random, int count) {
    Bytes bytes(count);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(AnyNumber(random));
    return bytes;
}

// Up to three records go through the real serializer, so they parse as actions while their
// contents may be nonsense. Sides are valid, cells reach one past either end of the board, and the
// values can be anything AnyNumber gives.
Bytes AnyStream(Random& random) {
    const auto types = EnumValues<GameActionType>();
    ActionStream stream;
    for (int left = random.Range(0, 4); left > 0; --left) {
        GameAction action(random.Pick(types));
        action.sourceSide = random.Range(0, SideCount);
        action.targetSide = random.Range(0, SideCount);
        action.sourceIndex = random.Range(-1, CellCount + 1);
        action.targetIndex = random.Range(-1, CellCount + 1);
        for (int* field : {&action.value, &action.value2, &action.unitType})
            *field = AnyNumber(random);
        stream.actions.push_back(SerializedAction::FromGameAction(action, 0));
    }
    return stream.ToBytes();
}

void AddArgument(NetMessage& message, char shape, Random& random) {
    // Up to 39 cards are drawn for an array of cards; for other shapes the list stays empty and no
    // random numbers are used.
    std::vector<std::uint16_t> cards(shape == 'w' ? random.Range(0, 40) : 0);
    std::ranges::generate(cards, [&] { return AnyCard(random); });
    switch (shape) {
    case 'c': message.UInt16(AnyCard(random)); break;
    case 'b': message.ByteArray(AnyBytes(random, random.Range(0, 12))); break;
    case 'w': message.UInt16Array(cards); break;
    case 'r': message.ByteArray(AnyStream(random)); break;
    default: message.Int32(AnyNumber(random));
    }
}

Bytes AnyMessage(Random& random) {
    // Two in three come from the favourites, where an entry's repeats are its weight:
    // RPC_PlayCardWithPlay has 3 of 13, so this branch alone makes it about 2 in 13 of all
    // messages. The rest are spread evenly over the table, the unused number included.
    const int index =
        random.Range(0, 3) > 0 ? int{random.Pick(Favourites)} : random.Range(0, int{Shapes.size()});
    NetMessage message(static_cast<std::uint16_t>(index));
    for (const char shape : Shapes[index])
        AddArgument(message, shape, random);

    Bytes bytes(message.Payload().begin(), message.Payload().end());
    // One in ten gets a random byte somewhere, which may hit the index or a length. One in twenty
    // is cut short or grown by up to 7 zero bytes.
    if (random.Range(0, 10) == 0) random.Pick(bytes) = static_cast<std::uint8_t>(random.Next());
    if (random.Range(0, 20) == 0) bytes.resize(random.Range(0, static_cast<int>(bytes.size()) + 8));
    return bytes;
}

// Everything a peer knows about the match.
struct Knowledge {
    // The state is copied as raw bytes so that the defaulted comparison covers the whole block.
    // The hands and piles come from the peer's own match, beside the hand shown to the player, so
    // a change in either is noticed.
    explicit Knowledge(TestPeer& peer)
        : block(std::bit_cast<decltype(block)>(peer.State())), shownHand(peer.OwnHand()),
          mirror(peer.Components().mirror.CreateSnapshot()) {
        const auto& parts = peer.Manager().Match();
        for (const int side : BothSides) {
            hands[side] = parts.hands.Of(side);
            pileSizes[side] = {parts.piles.draw[side].Count(), parts.piles.discard[side].Count()};
        }
    }

    bool operator==(const Knowledge&) const = default;

    std::array<std::uint8_t, sizeof(BattleState)> block;
    Hand shownHand;
    StateSnapshot mirror;
    PerSide<Hand> hands;
    PerSide<std::pair<int, int>> pileSizes;
};

MatchSetup FuzzSetup() {
    auto setup = TwoPeers(0);
    setup.prepare = [](TestPeer& peer) {
        InstallCards();
        peer.hasBoardView = true;
    };
    return setup;
}

// 0 stops at the mulligan, 1 gives the host the turn, and 2 and 3 both give it to the guest, whose
// moves have the most to reach. Side 0 fills cells 0 to 3 without gaps and side 1 fills 0, 2, 4
// and 6, so both crowded and open rows occur.
void Arrange(TestMatch& match, int position) {
    if (position == 0) return match.RunToMulligan();

    match.StartPlaying();
    for (const int side : BothSides) {
        match.SetHand(side, {HandCards.begin(), HandCards.end()});
        for (int cell = 0; const int unit : {Rider, Guard, Shade, Squire}) {
            match.Place(side, cell, unit);
            cell += side + 1;
        }
    }
    match.GiveTurnTo(position == 1 ? 0 : 1);
}

// What the guest may change on the host at this moment.
bool MayChangeTheMatch(const TestMatch& match, std::uint16_t messageIndex) {
    const auto& state = match.State();
    const auto isOneOf = [&](auto... messages) { return ((messages.index == messageIndex) || ...); };
    if (state.matchEnded) return false;
    if (isOneOf(wire::RPC_RequestSurrender)) return true;
    if (state.currentPhase != GamePhase::Playing)
        return !state.mulliganDone[1] && isOneOf(wire::RPC_RequestMulligan, wire::RPC_SubmitClientDeck);
    return state.activePlayer == match.Guest().Player() &&
           isOneOf(wire::RPC_PlayCardWithPlay, wire::RPC_PlayCard, wire::RPC_Attack, wire::RPC_EndTurn);
}

std::optional<std::string> Deliver(TestMatch& match, std::uint8_t control,
                                   std::span<const std::uint8_t> payload) {
    const bool toGuest = control & ToGuest;
    const bool fromStranger = control & FromStranger;
    const bool isPrivate = control & AsPrivateData;
    // The flag doubles as the side: false is 0, the host, and true is 1, the guest.
    TestPeer& peer = match.PeerOf(toGuest);
    const PlayerRef sender = fromStranger ? PlayerRef{4242} : match.PeerOf(!toGuest).Player();
    const auto index = NetMessageReader(payload).Index();

    // The guest has to believe the authority about its hand and its mirror, but its block is not up for
    // change.
    const bool mayChange = !fromStranger && (toGuest || (!isPrivate && MayChangeTheMatch(match, index)));
    const Knowledge before(peer);
    const auto energyBefore = peer.State().energy;
    // Private data goes straight to the hand sync and not through the message dispatch, so its
    // payload needs no message index.
    if (isPrivate)
        peer.Match()->handSync.OnReliableDataReceived(sender, payload);
    else
        peer->DeliverMessage(payload, sender);
    const Knowledge after(peer);

    // A message that may change nothing must leave everything equal. Even a permitted one may not
    // touch the host's hand or energy, nor the guest's block, and the guest's energy may fall but
    // not rise: 5 to 2 passes, 5 to 6 does not. The comparison comes before the match runs on, so
    // it sees what the delivery itself did.
    const bool isLegal = (mayChange || after == before) && (!toGuest || after.block == before.block) &&
                         after.hands[0] == before.hands[0] && peer.State().energy[0] == energyBefore[0] &&
                         peer.State().energy[1] <= energyBefore[1];
    if (isLegal) return std::nullopt;
    return Format("Message {0} from {1} made an illegal change on the {2}", index, sender,
                  toGuest ? "guest" : "host");
}

std::optional<std::string> FindImpossibleState(const TestMatch& match) {
    const auto& state = match.State();
    for (const int side : BothSides) {
        if (const auto& errors = match.PeerOf(side).runtime.errors; !errors.empty()) return errors.front();
        if (state.energy[side] < 0 || state.energy[side] > state.energyCap[side])
            return "Energy out of range";
        if (state.handCount[side] != CountCards(match.Host().Manager().Match().hands.Of(side)))
            return "The hand count is wrong";
        for (const auto& cell : state.board[side])
            if (cell.IsOccupied() && cell.owner != side) return "A unit stands on the wrong board";
    }
    // Side 0 is the host, so a win for the guest is accepted only when the host's base is at 0.
    if (state.matchEnded && state.winner == match.Guest().Player() && state.baseHp[0] > 0)
        return "The guest won without destroying the base";
    return std::nullopt;
}

} // namespace

std::optional<std::string> FuzzBattleMessages(std::span<const std::uint8_t> input) {
    if (input.empty()) return std::nullopt;
    TestMatch match(FuzzSetup());
    Arrange(match, input[0] % 4);
    for (auto rest = input.subspan(1); rest.size() >= 2;) {
        const std::uint8_t control = rest[0];
        // A length beyond the end is cut to what is left, so 200 with 10 bytes remaining takes 10.
        // Each round uses at least the two header bytes, so the loop ends, and a single byte left
        // over is ignored.
        const auto payload = rest.subspan(2, std::min<std::size_t>(rest[1], rest.size() - 2));
        rest = rest.subspan(2 + payload.size());

        if (auto fault = Deliver(match, control, payload)) return fault;
        // With 0 frames the next message arrives before the match has moved on, which lets
        // messages pile up within one frame.
        match.RunFor((control >> FramesShift) * Runtime::FrameSeconds);
        if (auto fault = FindImpossibleState(match)) return fault;
    }
    // Half a second more lets what the last messages started show its effect before the final
    // check.
    match.RunFor(0.5);
    return FindImpossibleState(match);
}

// Between 1 and 59 records follow the position byte. One in three goes to the guest, one in eight
// comes from a stranger and one in sixteen is private data of arbitrary bytes, each with 0 to 2
// frames after it.
Bytes GenerateFuzzInput(std::uint64_t seed) {
    Random random(seed);
    Bytes input{static_cast<std::uint8_t>(random.Range(0, 4))};
    for (int left = random.Range(1, 60); left > 0; --left) {
        const bool isPrivate = random.Range(0, 16) == 0;
        const Bytes payload = isPrivate ? AnyBytes(random, random.Range(0, 30)) : AnyMessage(random);
        const int control = (random.Range(0, 3) == 0 ? ToGuest : 0) |
                            (random.Range(0, 8) == 0 ? FromStranger : 0) | (isPrivate ? AsPrivateData : 0) |
                            random.Range(0, 3) << FramesShift;
        input.push_back(static_cast<std::uint8_t>(control));
        // The length has a single byte, so a payload must not exceed 255 bytes, or its remainder
        // would be read as further records.
        input.push_back(static_cast<std::uint8_t>(payload.size()));
        input.insert(input.end(), payload.begin(), payload.end());
    }
    return input;
}

} // namespace tessivar
