/*
 * Checks that each address has at most two requests inside the service at once and that the rest
 * wait in order. Admit runs the request's callback at once or keeps it until Release makes room,
 * and `entered` records the order in which the callbacks ran.
 */
#include "server/Admission.h"

#include <gmock/gmock.h>

namespace tessivar {
namespace {

using testing::ElementsAre;

// Requests of two addresses, each written down as it goes into the service.
struct Admissions : testing::Test {
    void Admit(const std::string& address, const std::string& name, bool isAlive = true) {
        admission.Admit(address, [this, name, isAlive] {
            entered.push_back(name);
            // False tells the admission that the connection has ended, so the request does not
            // keep its place.
            return isAlive;
        });
    }

    Admission admission{2};
    std::vector<std::string> entered;
};

TEST_F(Admissions, HoldEachAddressToItsShareInOrder) {
    for (const auto* name : {"a1", "a2", "a3", "a4"})
        Admit("flood", name);
    Admit("honest", "b1");
    EXPECT_THAT(entered, ElementsAre("a1", "a2", "b1")) << "the other address does not wait behind the flood";

    admission.Release("flood");
    EXPECT_THAT(entered, ElementsAre("a1", "a2", "b1", "a3"));
    admission.Release("honest");
    admission.Release("honest"); // more answers than requests change nothing
    Admit("honest", "b2");
    Admit("honest", "b3");
    EXPECT_THAT(entered, ElementsAre("a1", "a2", "b1", "a3", "b2", "b3"));
}

TEST_F(Admissions, AWaitingRequestWhoseConnectionHasEndedGivesUpItsRoom) {
    Admit("home", "first");
    Admit("home", "second");
    Admit("home", "gone", false);
    Admit("home", "third");
    // One release lets in two requests: "gone" returns false, and its place passes straight to
    // "third".
    admission.Release("home");
    EXPECT_THAT(entered, ElementsAre("first", "second", "gone", "third"));
    // "second" and "third" were inside, so this leaves one place: "fourth" takes it and "fifth"
    // waits.
    admission.Release("home");
    Admit("home", "fourth");
    Admit("home", "fifth");
    EXPECT_THAT(entered, ElementsAre("first", "second", "gone", "third", "fourth"));
}

} // namespace
} // namespace tessivar
