// The command lists of menus ('Mcmd') from outside bytes. A list that reads must fit its bytes,
// and a menu of as many items given those commands must answer each item's command, the
// synthetic one where the list says to use the item, and nothing past its items.

#include "FuzzSupport.h"
#include "Platform/Framework/Application/LMenu.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Menus/MenuBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<CommandT> commands = {7};
    if (!LMenu::ReadCommandList(data, size, commands)) {
        FUZZ_CHECK(commands.size() == 1 && commands[0] == 7, "a refused list changed the list");
        return 0;
    }
    FUZZ_CHECK(2 + 4 * commands.size() <= size, "more commands than bytes");
    const size_t items = commands.size() < 64 ? commands.size() : 64;
    {
        const UInt8 title[] = {1, 'M'};
        LMenu menu(200, title);
        const UInt8 text[] = {1, 'x'};
        for (size_t i = 0; i < items; ++i) {
            menu.InsertCommand(text, commands[i], SInt16(i));
        }
        FUZZ_CHECK(size_t(menu.CountItems()) == items, "an item was lost");
        for (size_t i = 0; i < items; ++i) {
            const CommandT expected =
                commands[i] == cmd_UseMenuItem
                    ? LCommander::SyntheticCommandForMenuItem(200, SInt16(i + 1))
                    : commands[i];
            FUZZ_CHECK(menu.CommandFromIndex(SInt16(i + 1)) == expected, "a command changed");
        }
        FUZZ_CHECK(menu.CommandFromIndex(SInt16(items + 1)) == cmd_Nothing,
                   "a command past the items");
    }
    MenusHeadless::Reset();
    return 0;
}
