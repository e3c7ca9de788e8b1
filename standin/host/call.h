#pragma once

// `dunel call DIR [--fast] [--now 2024-07-02T08:30:15] [--shots FOLDER] STEP...`: starts the component on the
// installation as the host does, performs each step, and tells in JSON lines what happened:
//
//     {"box": "Certifikát vyprší za 12 dní"}
//     {"window": "Komunikace s ZUR"}
//     {"step": "get_car_det", "rcval": "0", "rcmsg": "", "tables": {"x_GetCarDetail": [{"VIN": "...", ...}]}}

#include "platform/core/dates.h"

#include <QStringList>

#include <optional>
#include <ostream>
#include <vector>

namespace zur::standin {

struct Component;

/// The command line of `dunel call`, read.
struct CallRequest {
    /// `name` or `name=arg,arg`.
    struct StepCall {
        QString name;
        QStringList arguments;
    };

    /// Reads the arguments that follow "call". Raises an `Error` that says what is wrong with them.
    static CallRequest parse(const QStringList& arguments);

    QString folder;
    /// Pauses, step timers and time-outs take no real time.
    bool fast = false;
    /// Where the clock starts; the machine's time when not given.
    std::optional<DateTime> now;
    /// Where a picture of each window is saved as it is left; none when empty.
    QString shots;
    std::vector<StepCall> steps;
    /// The component runs in development mode, whatever the settings say. No option of `dunel call` sets it.
    bool development = false;
    /// A person at the screen answers the windows and boxes, which are then neither scripted nor told of.
    bool attended = false;
};

/// Raises an `Error` when a step is unknown or the installation is broken. It needs no application object.
void check(const CallRequest& request, const Component& component);

/// Performs the request, writing one JSON object a line to `out`. What `check` finds is raised before anything has
/// been started; a step that raises an `Error` ends the call.
void call(const CallRequest& request, const Component& component, std::ostream& out);

} // namespace zur::standin
