#include "GUI/Panes/DocThumbPreferences/SDocThumbPreferences.h"

SDocThumbPreferences& SDocThumbPreferences::GetInstance() {
    static SDocThumbPreferences instance;
    return instance;
}
