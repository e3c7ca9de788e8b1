#pragma once

// ZUR's code books: its lists of codes and their texts, in four languages. Nothing is stored.

#include "console/reference_window.h"
#include "platform/ui/grid.h"

namespace zur {

/// The code books that can be asked for, by their id, from 1; the last one asks for all of them.
extern const QStringList code_books;
extern const QStringList code_book_languages;

/// The GetCodeBook request: the code book at `position` in `code_books` in the language at `language`, from 1.
Request code_book_request(const RequestContext& context, int position, int language);

/// "GetCodeBook": asks once by itself a second after it has appeared, and again at "Odeslat dotaz".
class frm_free_getcodebook final : public ReferenceWindow {
public:
    /// Null without a panel.
    static std::unique_ptr<frm_free_getcodebook> create(Workstation& workstation);

    /// Asks for the chosen code book. A reply without entries leaves the list of the one before.
    void query();

    /// The choices, by position from 1.
    int code_book = 1;
    int language = 1;

private:
    explicit frm_free_getcodebook(Workstation& workstation);

    Grid entries_;
    /// "Odeslat dotaz", disabled while it asks.
    Button send_;
};

} // namespace zur
