/*
 * Checks through the client's document calls what a backend promises: how values and writes
 * behave, what queries return, how transactions and listeners act, and who may touch which
 * document. The tests are parameterized over the kind of backend, so an expectation here may not
 * lean on one store. Several tests start writes without awaiting them and then await a later read,
 * which only works if one device's requests take effect in order. Put from the fixture makes the
 * changes that a player's own rights would not allow.
 */
#include "Contract.h"
#include "platform/runtime/Task.h"

#include <cmath>

namespace tessivar {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

std::vector<std::string> Ids(const std::vector<DocumentSnapshot>& documents) {
    std::vector<std::string> ids;
    for (const auto& document : documents)
        ids.push_back(document.Id());
    return ids;
}

TEST_P(Contract, ValuesKeepTheirTypesAndEachKindOfWriteItsMeaning) {
    auto& ann = NewPlayer();
    auto& documents = ann.Documents();
    const auto path = ann.Profile();
    const auto read = [&] { return ann.Await(documents.Get(path)); };
    EXPECT_FALSE(read().Exists());
    EXPECT_EQ(ann.ErrorOf(documents.Update(path, {{"gold", 1}})), NotFound);

    // The text is given its length because a plain literal would end at the NUL: 7 bytes up to and
    // including the NUL, then 3 for the Korean syllable in UTF-8.
    const ValueMap all{{"int", INT64_MIN},
                       {"double", 2.0},
                       {"time", Timestamp(2s)},
                       {"null", {}},
                       {"text", std::string("'); --\0별", 10)},
                       {"list", ValueArray{true, 2, ValueMap()}}};
    // The write is not awaited, so the read that follows must still see it.
    documents.Set(path, all);
    EXPECT_EQ(read().fields, all);

    // Set replaces the whole document, so the fields written above are gone. Merge goes into
    // nested maps: cards with a and cards with b end up as one map with both.
    documents.Set(path, {{"cards", ValueMap{{"a", 1}}}, {"gold", 1}});
    documents.Merge(path, {{"cards", ValueMap{{"b", 2}}}});
    EXPECT_EQ(read().fields, (ValueMap{{"cards", ValueMap{{"a", 1}, {"b", 2}}}, {"gold", 1}}));
    // Update replaces each field it names as a whole. The new cards map drops a, while gold, which
    // is not named, stays.
    documents.Update(path, {{"cards", ValueMap{{"at", ServerTimestamp()}}}});
    const auto updated = read();
    EXPECT_TRUE(updated.Contains("gold") && updated["cards"]["a"].IsNull());
    // The time comes from the backend, so it is compared with a tolerance. If the field held no
    // timestamp, Or would give the epoch, which is far outside the five minutes.
    EXPECT_LT(std::chrono::abs(updated["cards"]["at"].Or(Timestamp()) - std::chrono::system_clock::now()),
              5min);

    // Deleting a document leaves its subcollections: the deck is still listed after its profile is
    // gone. The quotes in its id must come through unchanged.
    documents.Set(path.Collection("decks").Document("it's \"별\""), {});
    documents.Delete(path);
    EXPECT_FALSE(read().Exists());
    EXPECT_THAT(Ids(ann.Await(documents.List(path.Collection("decks")))), ElementsAre("it's \"별\""));
}

TEST_P(Contract, AnUnusableWriteIsRefusedWithItsWholeBatch) {
    auto& ann = NewPlayer();
    const auto decks = ann.Profile().Collection("decks");
    // The loop runs MaxValueDepth + 1 times, which puts a null inside one list more than
    // MaxValueDepth.
    Value deep;
    for (int level = 0; level <= MaxValueDepth; ++level)
        deep = ValueArray{deep};
    // The third case is valid alone, but the batch already writes the profile, and one batch may
    // not write a document twice. The bytes c3 28 begin a UTF-8 character without completing it,
    // and ed a0 80 encodes a surrogate, which UTF-8 forbids. 1e308 * 10 overflows to infinity.
    const DocumentWrite cases[] = {
        {WriteKind::Set, decks.Document(""), {}},
        {WriteKind::Set, decks.Document("a/b"), {}},
        {WriteKind::Set, ann.Profile(), {}},
        {WriteKind::Set, decks.Document("large"), {{"text", std::string(200'000, 'x')}}},
        {WriteKind::Set, decks.Document("huge"), {{"text", std::string(300'000, 'x')}}},
        {WriteKind::Set, decks.Document("deep"), {{"value", deep}}},
        {WriteKind::Set, decks.Document("bytes"), {{"name", "\xc3\x28"}}},
        {WriteKind::Set, decks.Document("key"), {{"\xed\xa0\x80", 1}}},
        {WriteKind::Merge, decks.Document("nan"), {{"rate", ValueMap{{"x", std::nan("")}}}}},
        {WriteKind::Set, decks.Document("infinite"), {{"rate", ValueArray{1e308 * 10}}}}};
    for (const auto& write : cases) {
        // The good write comes first, so a backend that applied writes one by one before checking
        // them would leave the profile behind, and the last check would find it.
        auto batch = WriteBatch().Set(ann.Profile(), {{"gold", 1}});
        batch.writes.push_back(write);
        EXPECT_EQ(ann.ErrorOf(ann.Documents().Commit(batch)), InvalidArgument) << write.path.id;
    }
    EXPECT_FALSE(ann.Await(ann.Documents().Get(ann.Profile())).Exists());
}

TEST_P(Contract, WritesApplyInOrderAndQueriesFilterOrderAndLimit) {
    auto& ann = NewPlayer();
    auto& documents = ann.Documents();
    const auto items = ann.Profile().Collection("items");
    // 300 writes go out without being awaited. The profile is overwritten in each round, so it
    // ends at 149 only if the order is kept.
    for (int i = 0; i < 150; ++i) {
        documents.Set(items.Document(std::to_string(i)), {{"n", i}, {"even", i % 2 == 0}});
        documents.Set(ann.Profile(), {{"last", i}});
    }
    // A text in a field that otherwise holds numbers. It counts among the 151 documents but must
    // not match the numeric comparisons below, although its digits read as more than 147.5.
    documents.Set(items.Document("text"), {{"n", "999"}});
    const auto find = [&](const Query& query) { return Ids(ann.Await(documents.Find(query))); };
    EXPECT_EQ(ann.Await(documents.Get(ann.Profile()))["last"], Value(149));
    EXPECT_EQ(find(Query(items)).size(), 151u);
    // Without an order the results come by id, compared as text: among the odd numbers "1" is
    // followed by "101", not by "3".
    EXPECT_THAT(find(Query(items).WhereEqual("even", false).Limit(2)), ElementsAre("1", "101"));
    EXPECT_THAT(find(Query(items).WhereGreater("n", 147.5)), ElementsAre("148", "149"));
    // Both bounds are exclusive, which leaves 10 and 11.
    EXPECT_THAT(find(Query(items).WhereGreater("n", 9).WhereLess("n", 12).OrderByDescending("n")),
                ElementsAre("11", "10"));
    EXPECT_THAT(find(Query(items).WhereEqual("even", true).OrderByDescending("n").Limit(2)),
                ElementsAre("148", "146"));
}

TEST_P(Contract, TransactionsThatOverlapLoseNoUpdate) {
    auto& ann = NewPlayer();
    const auto path = ann.Profile();
    // An absent count reads as 0, so the first transaction writes 1. The result depends on the
    // document as it was read, so the function must run again when another commit came in between.
    const auto increment = [path](const DocumentSnapshot& read) {
        return WriteBatch().Set(path, {{"count", read["count"].Or<std::int64_t>(0) + 1}});
    };
    // Three transactions are started and their tasks dropped, which must not cancel them. They
    // overlap with the fourth, the only one awaited. If two had built on the same count, the end
    // would be less than 4.
    for (int i = 0; i < 3; ++i)
        ann.Documents().RunTransaction(path, increment);
    ann.Await(ann.Documents().RunTransaction(path, increment));
    EXPECT_EQ(ann.Await(ann.Documents().Get(path))["count"], Value(4));
}

TEST_P(Contract, AListenerSeesTheDocumentAndItsChangesUntilItIsDropped) {
    auto& ann = NewPlayer();
    std::vector<Value> seen;
    // Declared before it is assigned, so that the callback can drop the listener from within its
    // own call.
    DocumentListener listener;
    listener = ann.Documents().Listen(ann.Profile(), [&](const DocumentSnapshot& profile) {
        seen.push_back(profile["gold"]);
        if (profile["gold"] == 3) listener.reset();
    });
    // Listen does not call back before it returns. The first call comes while the loop runs and
    // reports the missing document, whose gold is null.
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(ann.Eventually([&] { return seen.size() == 1; }));
    // This change comes from outside the device, so the listener cannot have learned of it from
    // the device's own writes.
    Put(ann.Profile().ToString(), {{"gold", 1}});
    ASSERT_TRUE(ann.Eventually([&] { return seen.size() == 2; }));
    // A deletion arrives as a document without gold, hence the second null in the list. The
    // callback drops the listener at 3, so the 4 that is written next must not be seen.
    ann.Await(ann.Documents().Delete(ann.Profile()));
    ann.Await(ann.Documents().Set(ann.Profile(), {{"gold", 3}}));
    ann.Await(ann.Documents().Set(ann.Profile(), {{"gold", 4}}));
    EXPECT_THAT(seen, ElementsAre(Value(), Value(1), Value(), Value(3)));
}

TEST_P(Contract, NobodyReachesWhatIsNotTheirs) {
    auto& ann = NewPlayer();
    auto& bob = NewPlayer();
    auto& stranger = Start("stranger");
    ann.Await(ann.Documents().Set(ann.Profile(), {{"gold", 1}}));

    // The missing documents are refused just like the existing profile, so the answer does not
    // tell which of them exist.
    const DocumentPath closed[] = {ann.Profile(),
                                   ann.Profile().Collection("decks").Document("missing"),
                                   ann.Profile().Collection("mail").Document("m"),
                                   Collection("accounts").Document(bob.Id()),
                                   ParseDocumentPath("sessions/x"),
                                   ParseDocumentPath("nicknames/x"),
                                   ParseDocumentPath("other/x")};
    // The same requests fail for different reasons: bob is signed in but has no right to them,
    // while the stranger has no session at all.
    for (const auto& [device, refusal] : {std::pair{&bob, PermissionDenied}, {&stranger, Unauthenticated}}) {
        auto& documents = device->Documents();
        for (const auto& path : closed) {
            SCOPED_TRACE(path.ToString());
            EXPECT_EQ(device->ErrorOf(documents.Get(path)), refusal);
            EXPECT_EQ(device->ErrorOf(documents.List(path.parent)), refusal);
            EXPECT_EQ(device->ErrorOf(documents.Merge(path, {{"gold", 0}})), refusal);
            EXPECT_EQ(device->ErrorOf(documents.Delete(path)), refusal);
            // A batch that only checks a document needs the right to read it, since its success or
            // failure would tell whether the document has changed.
            EXPECT_EQ(device->ErrorOf(documents.Commit(WriteBatch().IfUnchanged({path, {}, 0}))), refusal);
        }
        // The configuration can be read even without signing in, but not changed. These three
        // documents are there although the test has not put them.
        EXPECT_THAT(Ids(device->Await(documents.List(Collection("config")))),
                    ElementsAre("app_version", "card_balance", "pvp_schedule"));
        EXPECT_EQ(device->ErrorOf(documents.Delete(ParseDocumentPath("config/app_version"))), refusal);
        EXPECT_EQ(device->ErrorOf(documents.Set(ParseDocumentPath("globalMail/gift"), {})), refusal);
    }
    EXPECT_EQ(bob.ErrorOf(bob.Documents().List(Collection("globalMail"))), Success);
    EXPECT_EQ(stranger.ErrorOf(stranger.Documents().List(Collection("globalMail"))), Unauthenticated);
    EXPECT_EQ(stranger.ErrorOf(stranger.Functions().Call("checkNickname", {})), Unauthenticated);

    // A refused listener reports to the log instead of calling back. The result is held in a
    // variable because dropping it would end the listening before the refusal arrives.
    const auto spying = bob.Documents().Listen(ann.Profile(), [](const DocumentSnapshot&) { ADD_FAILURE(); });
    EXPECT_TRUE(bob.Eventually([&] { return bob.Logged("Cannot listen"); }));
}

TEST_P(Contract, MailCanOnlyBeMarkedAndPaysOnce) {
    auto& ann = NewPlayer();
    const auto mail = ann.Profile().Collection("mail").Document("gift");
    const auto marker = ann.Profile().Collection("claimedGlobalMail").Document("gift");
    // Written as an operator, because a player may not create mail, as the first step below shows.
    Put(mail.ToString(), {{"gold", 100}});
    using enum WriteKind;
    // The steps build on each other, so their order matters. The mail can be claimed once,
    // together with marking it read. After that, writing true again is refused just like going
    // back to false, since a second success could pay a second time. Marking as read may be
    // repeated. The marker for global mail can be created once: the same merge first succeeds and
    // is then refused.
    const std::pair<DocumentWrite, std::optional<CloudErrorCode>> steps[] = {
        {{Set, mail.parent.Document("forged"), {{"read", true}}}, PermissionDenied},
        {{Update, mail, {{"gold", 9999}}}, PermissionDenied},
        {{Update, mail, {{"claimed", true}, {"read", true}}}, Success},
        {{Update, mail, {{"claimed", true}}}, PermissionDenied},
        {{Update, mail, {{"claimed", false}}}, PermissionDenied},
        {{Update, mail, {{"read", true}}}, Success},
        {{Delete, mail, {}}, PermissionDenied},
        {{Merge, marker, {}}, Success},
        {{Merge, marker, {}}, PermissionDenied},
        {{Delete, marker, {}}, PermissionDenied}};
    for (const auto& step : steps)
        EXPECT_EQ(ann.ErrorOf(ann.Documents().Commit({{step.first}, {}})), step.second)
            << "step " << &step - steps;
}

DocumentPath EntryOf(TestDevice& device) {
    return Collection("matchmaking_queue").Document(device.Id());
}

void Wait(TestDevice& device) {
    device.Await(
        device.Documents().Set(EntryOf(device), {{"status", "waiting"}, {"createdAt", ServerTimestamp()}}));
}

// The first write changes the waiting player's entry and the second writes the claimant's own. The
// tamperings in the next test reach for them by index, so this order must stay.
WriteBatch Claim(TestDevice& claimant, TestDevice& waiting) {
    return WriteBatch()
        .Update(EntryOf(waiting),
                {{"status", "matched"}, {"matchedWith", claimant.Id()}, {"sessionName", "game"}})
        .Set(EntryOf(claimant), {{"status", "matched"},
                                 {"matchedWith", waiting.Id()},
                                 {"sessionName", "game"},
                                 {"createdAt", ServerTimestamp()}});
}

TEST_P(Contract, AnotherPlayersQueueEntryCanOnlyBeClaimedOrRemovedWhenStale) {
    auto& ann = NewPlayer();
    auto& bob = NewPlayer();
    auto& documents = bob.Documents();
    Wait(ann);
    // A player may search the queue for waiting entries but, as the next check shows, not list it
    // whole.
    EXPECT_EQ(bob.Await(documents.Find(Query(EntryOf(ann).parent).WhereEqual("status", "waiting"))).size(),
              1u);
    EXPECT_EQ(bob.ErrorOf(documents.List(EntryOf(ann).parent)), PermissionDenied);
    EXPECT_EQ(bob.ErrorOf(documents.Delete(EntryOf(ann))), PermissionDenied);

    // Each change breaks one rule of a valid claim: the claimant must enter itself too, the other
    // entry must be updated rather than replaced, it may gain no further field, it must name the
    // claimant, both entries must name the same session, and bob's entry may not have a speedMode
    // that ann's lacks.
    const std::function<void(WriteBatch&)> tamperings[] = {
        [](WriteBatch& claim) { claim.writes.pop_back(); },
        [](WriteBatch& claim) { claim.writes[0].kind = WriteKind::Set; },
        [](WriteBatch& claim) { claim.writes[0].fields["rating"] = 0; },
        [](WriteBatch& claim) { claim.writes[0].fields["matchedWith"] = "someone else"; },
        [](WriteBatch& claim) { claim.writes[1].fields["sessionName"] = "another"; },
        [](WriteBatch& claim) { claim.writes[1].fields["speedMode"] = true; }};
    for (const auto& tamper : tamperings) {
        // A fresh claim for each case. Since each one is refused, ann's entry is still waiting
        // when the next is tried.
        auto claim = Claim(bob, ann);
        tamper(claim);
        EXPECT_EQ(bob.ErrorOf(documents.Commit(claim)), PermissionDenied) << &tamper - tamperings;
    }

    // Replaces the entry with one that is four minutes old. Bob still cannot read it, because it
    // is matched, but its age now lets him remove it.
    Put(EntryOf(ann).ToString(),
        {{"status", "matched"}, {"createdAt", std::chrono::system_clock::now() - 4min}});
    EXPECT_EQ(bob.ErrorOf(documents.Get(EntryOf(ann))), PermissionDenied);
    EXPECT_EQ(bob.ErrorOf(documents.Delete(EntryOf(ann))), Success);
}

TEST_P(Contract, ARaceForOneQueueEntryHasOneWinnerWhomTheOwnerHearsOf) {
    auto& ann = NewPlayer();
    Wait(ann);
    Value opponent;
    const auto listener = ann.Documents().Listen(
        EntryOf(ann), [&](const DocumentSnapshot& entry) { opponent = entry["matchedWith"]; });
    // Gives the listener time to start before the race does.
    ann.RunFor(0.1);

    // Pointers to the devices stay valid as more are made, because the fixture keeps them in a
    // list. With two servers the rivals are spread over both, so the claims also meet across
    // servers.
    std::vector<TestDevice*> rivals(12);
    for (auto& rival : rivals)
        rival = &NewPlayer();
    std::vector<Task<void>> claims;
    // The claims are all started before the first is awaited, which is what makes them race.
    for (auto* rival : rivals)
        claims.push_back(rival->Documents().Commit(Claim(*rival, ann)));
    std::vector<Value> winners;
    for (std::size_t i = 0; i < rivals.size(); ++i)
        if (!rivals[i]->ErrorOf(claims[i])) winners.emplace_back(rivals[i]->Id());

    EXPECT_TRUE(ann.Eventually([&] { return !opponent.IsNull(); }));
    // Holds only if exactly one claim succeeded and the owner was told of that same player.
    EXPECT_THAT(winners, ElementsAre(opponent));
}

} // namespace
} // namespace tessivar
