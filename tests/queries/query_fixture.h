#pragma once

// The transport's workstation, for the look-ups and the windows that show them: requests reach the stand-in ZUR over
// HTTPS, and the replies land in the host's default workspace.

#include "queries/requests.h"
#include "standin/service/samples.h"
#include "tests/support/widgets.h"
#include "tests/transport/transport_fixture.h"
#include "transport/ask.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zur {

namespace samples = standin::samples;

class QueryTest : public TransportTest {
protected:
    QueryTest() { desktop.set_main_screen(host.screen); }

    RequestContext context() const { return {workstation.settings, panel.identity(), clock.now()}; }

    /// Asks as a window would, into the host's default workspace.
    Answer asked(const Request& request) { return ask(workstation, request); }

    /// The values of a request that the stand-in received: an attribute of the first element of that name.
    QString sent(const QString& operation, const QString& element, const QString& attribute) const
    {
        return service.last(operation).attribute(element, attribute);
    }

    /// Whether that element carries the attribute at all, empty or not.
    bool carries(const QString& operation, const QString& element, const QString& attribute) const
    {
        const standin::Received received = service.last(operation);
        const auto& attributes = received.document.first(element).attributes;
        return std::ranges::any_of(attributes, [&](const auto& entry) { return entry.first == attribute; });
    }

    static QString text_of(const QWidget& window, const QString& box)
    {
        const auto* line = window.findChild<QLineEdit*>(box);
        if (!line)
            ADD_FAILURE() << "no box " << box.toStdString();
        return line ? line->text() : QString{};
    }
    static QString label_of(const QWidget& window, const QString& name)
    {
        const auto* label = window.findChild<QLabel*>(name);
        if (!label)
            ADD_FAILURE() << "no label " << name.toStdString();
        return label ? label->text() : QString{};
    }
};

} // namespace zur
