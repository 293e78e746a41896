#pragma once
// Whether a project window shows a calendar: its project type or its document says so.

class SQuilloryPane;

namespace CalendarProject {

bool IsCalendar(const SQuilloryPane& pane);

} // namespace CalendarProject
