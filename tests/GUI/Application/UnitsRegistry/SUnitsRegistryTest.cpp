#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"
#include "GUI/Application/UnitsRegistry/StUnitsRegistry.h"

#include "Platform/Framework/LListener.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

SUnitsRegistry::Units sStored = 0;

class Heard : public LListener {
public:
    void ListenToMessage(MessageT message, void* parameter) override {
        ASSERT_EQ(message, msg_UnitsChanged);
        units.push_back(*static_cast<SUnitsRegistry::Units*>(parameter));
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
    EXPECT_EQ(client.units, (std::vector<SUnitsRegistry::Units>{0, 1, 0, 0}));
}

TEST(UnitsRegistryWithoutValue, AnswersInches) {
    EXPECT_EQ(SUnitsRegistry::GetUnits(), 0u);
    SUnitsRegistry::SetUnits(1);
    EXPECT_EQ(SUnitsRegistry::GetUnits(), 0u);
}

} // namespace
