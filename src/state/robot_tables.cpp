/*
 * Adds rows to the two robot tables and looks rows up by number, handing back a match as a copy in
 * a separate list.
 */
#include "state/robot_tables.h"

#include "state/first_is_one.h"

namespace vanteris {

int ifnAjouteRobotAction(RecordList<RobotAction>& table, RobotAction row) {
    return AddFirstAsOne(table, row);
}

int ifnAjouteRobotMethode(RecordList<RobotMethode>& table, RobotMethode row) {
    return AddFirstAsOne(table, row);
}

int ifnRechRobotAction(int key, int number, const RecordList<RobotAction>& table,
                       RecordList<RobotAction>& found) {
    CheckSearchKeys("ifnRechRobotAction", key, number);
    // `found` must not be `table` itself, since it is emptied before the search.
    found.Clear();
    const RobotAction* row = table.Find(number);
    // The number alone finds the row; the key can then only accept or reject it.
    if (row && row->cCleAction == key) ifnAjouteRobotAction(found, *row);
    return -1;
}

int ifnListeRobotMethode(int number, const RecordList<RobotMethode>& table, RecordList<RobotMethode>& found) {
    found.Clear();
    if (const RobotMethode* row = SearchByNumber("ifnListeRobotMethode", number, table)) {
        ifnAjouteRobotMethode(found, *row);
    }
    return -1;
}

}  // namespace vanteris
