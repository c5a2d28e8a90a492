/*
 * Runs one fixed-list page. It counts the rows, wraps the cursor before or after drawing as the
 * page asks, and writes the page's code, or the code of the row under the cursor, into ActivePage.
 * It then draws each row from its label or from the page's number format. Numbered lists of up to
 * 64 rows keep their formatted texts in file-level storage shared by every page and every run, and
 * rebuild them only when the format pointer or the count changes.
 */
#include "menu/menu_page.h"
#include "menu/menu_rows.h"

namespace {

// A numbered page has `count` rows and ignores `rows`; any other page counts the span, so a
// three-row span gives 3.
std::int32_t RowCount(const FixedListPage& page) {
    return page.numberFormat ? page.count : static_cast<std::int32_t>(page.rows.size());
}

// Numbered pages and cursors outside 0..count-1 fall back to the page code. A row whose own code
// is kKeepPageCode also defers to the page code, which may itself be kKeepPageCode.
std::int32_t CodeForCursor(const FixedListPage& page) {
    const std::int32_t row = MenuState.SelItem;
    if (page.numberFormat || row < 0 || row >= RowCount(page)) return page.code;
    const std::int32_t own = page.rows[static_cast<std::size_t>(row)].code;
    return own != kKeepPageCode ? own : page.code;
}

// The numbered rows' texts stay from run to run: they are formatted when
// a list with another form is shown, not on every run.
constexpr std::int32_t kKeptNumberedRows = 64;
const char* g_keptForm = nullptr;
std::int32_t g_keptCount = 0;
RowText g_keptRows[kKeptNumberedRows];

const char* NumberedRow(const FixedListPage& page, std::int32_t row, RowText& buffer) {
    // Over 64 rows the kept texts cannot hold the list, so each row is formatted into the caller's
    // single buffer on every run; each text is drawn before the next row overwrites it.
    if (page.count > kKeptNumberedRows) {
        FormatRow(buffer, page.numberFormat, row + 1);
        return buffer.text;
    }
    // The kept texts are keyed by the format pointer, not its characters, and by the count; two
    // pages with the same pointer and count share them without reformatting.
    if (g_keptForm != page.numberFormat || g_keptCount != page.count) {
        for (std::int32_t i = 0; i < page.count; ++i) FormatRow(g_keptRows[i], page.numberFormat, i + 1);
        g_keptForm = page.numberFormat;
        g_keptCount = page.count;
    }
    return g_keptRows[row].text;
}

}  // namespace

void RunFixedList(const FixedListPage& page) {
    const std::int32_t count = RowCount(page);
    // Wrapping to the last row (count - 1) before the code is chosen keeps the written code in
    // step with the highlighted row.
    if (page.cursor == ItemCursor::Wrap) WrapSelItem(count - 1);
    if (const std::int32_t code = CodeForCursor(page); code != kKeepPageCode) MenuState.ActivePage = code;

    RowText buffer;
    for (std::int32_t row = 0; row < count; ++row) {
        const char* text = nullptr;
        if (page.numberFormat) {
            text = NumberedRow(page, row, buffer);
        } else {
            text = LabelText(page.rows[static_cast<std::size_t>(row)].label, buffer);
        }
        // A null text draws nothing, and the next row still draws at its own index, so a gap is
        // left.
        if (text) DrawItemRow(text, row);
    }
    // Wrapping only after drawing means a cursor one past the end highlights nothing during this
    // run.
    if (page.cursor == ItemCursor::WrapAfterRows) WrapSelItem(count - 1);
}
