/*
 * Checks that SUnitsRegistry stores the units through installed accessors and tells its clients,
 * and that a StUnitsRegistry guard puts the former units back when its block ends. The registry is
 * static, so the fixture points it at sStored for one test and takes the accessors away
 * afterwards. Heard logs what clients are told, and Failing throws during the restore to show that
 * the guard lets nothing out.
 */
#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"
#include "GUI/Application/UnitsRegistry/StUnitsRegistry.h"

#include "Platform/Framework/LListener.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

SUnitsRegistry::Units sStored = 0;

class Heard : public LListener {
public:
    void ListenToMessage(MessageT message, void* parameter) override {
        // A failed ASSERT returns from this method, so the parameter of another message is not
        // read as units.
        ASSERT_EQ(message, msg_UnitsChanged);
        units.push_back(*static_cast<SUnitsRegistry::Units*>(parameter));
        // Sampled during the message: had the client been told before the value was stored,
        // SetUnits(1) would log 0 here.
        stored.push_back(sStored);
    }
    std::vector<SUnitsRegistry::Units> units;
    std::vector<SUnitsRegistry::Units> stored; // the value when the message came
};

class UnitsRegistry : public testing::Test {
protected:
    UnitsRegistry() {
        sStored = 0;
        SUnitsRegistry::InstallUnitsValue([] { return sStored; },
                                          [](SUnitsRegistry::Units units) { sStored = units; });
    }
    // The test without a value at the end of the file relies on no accessors being left installed.
    ~UnitsRegistry() override { SUnitsRegistry::InstallUnitsValue(nullptr, nullptr); }
};

TEST_F(UnitsRegistry, StoresThenTellsItsClients) {
    Heard client;
    SUnitsRegistry::RegisterClient(&client);
    SUnitsRegistry::SetUnits(1);
    EXPECT_EQ(SUnitsRegistry::GetUnits(), 1u);
    EXPECT_EQ(client.units, (std::vector<SUnitsRegistry::Units>{1}));
    EXPECT_EQ(client.stored, (std::vector<SUnitsRegistry::Units>{1}));
    SUnitsRegistry::UnregisterClient(&client);
    SUnitsRegistry::SetUnits(0);
    EXPECT_EQ(client.units.size(), 1u);
}

TEST_F(UnitsRegistry, AGuardPutsTheUnitsBack) {
    Heard client;
    SUnitsRegistry::RegisterClient(&client);
    {
        StUnitsRegistry inches(0);
        StUnitsRegistry metric(1);
        EXPECT_EQ(SUnitsRegistry::GetUnits(), 1u);
    }
    EXPECT_EQ(SUnitsRegistry::GetUnits(), 0u);
    // The guards set 0 and 1, then leave in reverse order: metric restores 0, and inches restores
    // the 0 from before it. Setting units that are already in force still sends a message.
    EXPECT_EQ(client.units, (std::vector<SUnitsRegistry::Units>{0, 1, 0, 0}));
}

TEST_F(UnitsRegistry, AGuardLeftByAnExceptionPutsTheUnitsBackAndEveryClientHearsBoth) {
    Heard first, second;
    SUnitsRegistry::RegisterClient(&first);
    SUnitsRegistry::RegisterClient(&second);
    try {
        StUnitsRegistry metric(1);
        throw 42;
    } catch (int) {
    }
    EXPECT_EQ(SUnitsRegistry::GetUnits(), 0u);
    for (const Heard* client : {&first, &second})
        EXPECT_EQ(client->units, (std::vector<SUnitsRegistry::Units>{1, 0}));
    SUnitsRegistry::UnregisterClient(&first);
    SUnitsRegistry::UnregisterClient(&second);
}

// A client that fails when it hears of units other than centimetres.
class Failing : public LListener {
public:
    explicit Failing(bool throwsInt) : mThrowsInt(throwsInt) {}
    void ListenToMessage(MessageT, void* parameter) override {
        // Units of 1 pass, so building the guard succeeds and only its restore to 0 throws.
        if (*static_cast<SUnitsRegistry::Units*>(parameter) == 1) return;
        if (mThrowsInt) throw 77;
        throw std::runtime_error("client failed");
    }

private:
    bool mThrowsInt;
};

TEST_F(UnitsRegistry, AClientFailingOnTheRestoreLetsNothingOutOfTheGuard) {
    for (bool throwsInt : {true, false}) {
        sStored = 0;
        Failing client(throwsInt);
        SUnitsRegistry::RegisterClient(&client);
        // While another exception unwinds the block too: a second one would end the program.
        try {
            StUnitsRegistry metric(1);
            EXPECT_EQ(SUnitsRegistry::GetUnits(), 1u);
            throw 5;
        } catch (int line) {
            // The client may throw an int too, its 77, so the value is checked and not just the
            // type.
            EXPECT_EQ(line, 5) << "the block's own failure goes on";
        }
        EXPECT_EQ(SUnitsRegistry::GetUnits(), 0u) << "the units are back all the same";
        // Here the block ends normally. An exception leaving the guard's destructor would still
        // end the program, since destructors are noexcept by default.
        EXPECT_NO_THROW({ StUnitsRegistry metric(1); });
        SUnitsRegistry::UnregisterClient(&client);
    }
}

// Uses no fixture, so no accessors are installed: SetUnits has nowhere to store the 1 and GetUnits
// goes on answering 0.
TEST(UnitsRegistryWithoutValue, AnswersInches) {
    EXPECT_EQ(SUnitsRegistry::GetUnits(), 0u);
    SUnitsRegistry::SetUnits(1);
    EXPECT_EQ(SUnitsRegistry::GetUnits(), 0u);
}

} // namespace
