/*
 * Decides whether a pane belongs to a calendar by asking the model's document type first and the
 * document itself second; a null model, type or document counts as no.
 */
#include "GUI/EditCommands/CalendarCommands/CalendarProject.h"

#include "GUI/Document/SQuilloryDoc.h"
#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SModelType.h"

namespace CalendarProject {

bool IsCalendar(const SQuilloryPane& pane) {
    const SModelType* type = pane.Model() != nullptr ? pane.Model()->GetDocType() : nullptr;
    return (type != nullptr && type->IsCalendar()) ||
           (pane.GetDocPtr() != nullptr && pane.GetDocPtr()->IsCalendar());
}

} // namespace CalendarProject
