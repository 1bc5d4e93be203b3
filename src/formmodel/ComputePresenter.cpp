/*
 * Drives the panel that shows one race as a factor table or as a list of form rows, and turns taps
 * into changes of the shared rating model. Opening a race parses the runner list into that model
 * and into the runner facts; bringing the panel in then draws from restored state or from the
 * list's own values. An edit is written to the model first, after which coefficients are
 * recalculated and rows rebuilt from it, so drawing code reads state and does not change the
 * ratings. Picker, tissue run and reset question are guarded by flags that refuse conflicting
 * taps. Before the panel goes away its work is filed once per showing, with a running forecast
 * completed first.
 */
#include "formmodel/ComputePresenter.h"

#include "core/MessageLayer.h"
#include "core/SingletonDataClass.h"
#include "core/ports/RaceCardPort.h"
#include "formmodel/TextSplit.h"
#include "platform/format/Format.h"

#include <QColor>

#include <algorithm>

namespace hoofnote::formmodel {
namespace {

// Key under which a compute list entry holds its runner's id; RunIndexOf uses it to get from the
// list to the race's runners.
constexpr std::string_view kRunnerId = "runner_id";
// Upper limit on the factor columns drawn; factor names beyond the ninth get no column.
constexpr int kFactorColumns = 9;

QColor qcolor(const Rgb& c) {
    return QColor(c.r, c.g, c.b, c.a);
}

QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

// An absent value becomes a null QString, so callers can pass optional facts straight through
// without testing them.
QString qtext(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QString();
}

// The drawn look of each background: fill, outline and outline width.
struct Paint {
    const char* fill;
    const char* outline;
    int width;
};
// The changed variants share one outline colour and a width of 2, and ChangedPlus and ChangedMinus
// keep the fill of Plus and Minus, so an edited cell still shows its sign. The highlight variants
// have fills of their own.
Paint paintOf(CellBackground background) {
    switch (background) {
    case CellBackground::Default:
        return {"#ffffff", "#e6e6e6", 1};
    case CellBackground::Plus:
        return {"#47750f", "#47750f", 1};
    case CellBackground::Minus:
        return {"#c62828", "#c62828", 1};
    case CellBackground::Disabled:
        return {"#f7f7f5", "#efefec", 1};
    case CellBackground::Changed:
        return {"#fff3c4", "#d99a00", 2};
    case CellBackground::ChangedPlus:
        return {"#47750f", "#d99a00", 2};
    case CellBackground::ChangedMinus:
        return {"#c62828", "#d99a00", 2};
    case CellBackground::Highlight:
        return {"#eaf3dd", "#1a1a1a", 2};
    case CellBackground::HighlightPlus:
        return {"#5c8f1c", "#1a1a1a", 2};
    case CellBackground::HighlightMinus:
        return {"#de4a40", "#1a1a1a", 2};
    }
    // Reached only by a value outside the listed backgrounds; it gives the default look. Because
    // the switch has no default label, a compiler can warn when a new background is left out.
    return {"#ffffff", "#e6e6e6", 1};
}

} // namespace

// The four services are kept by reference and must outlive the presenter. The two name lists are
// the fields the row models offer; they have to match the keys that TableRowData and FormRowData
// put in their maps.
ComputePresenter::ComputePresenter(hn::Clock& clock, hn::Activity& activity, hn::SingletonDataClass& data,
                                   Compute& compute, QObject* parent)
    : QObject(parent), m_Clock(clock), m_Activity(activity), m_Data(data), m_Compute(compute),
      m_Table({"computeIndex", "runnerName", "cells", "coefficient", "tissue"}),
      m_FormRows({"computeIndex", "runIndex", "open", "number", "runnerName", "trainer", "trainerRtf",
                  "jockey", "uplift", "sire", "dam", "bestFutureEntry", "salePrice", "damBestRunner",
                  "factors", "performances"}) {
    m_notify.start();
}

void ComputePresenter::OpenRace(const hn::json::Value& runnerList, FormRaceFacts facts,
                                std::optional<RaceKey> key, std::optional<std::string> currentTime) {
    // A card drawn over the open panel (a status redraw, watch-live) reads the saved state next, so
    // the panel's edits are filed first; a tissue run under way is finished for them.
    if (m_Shown) FileUserWork();
    // Replaces the race in the model, so the filing above has to come first. The same runner list
    // is parsed here and for m_Runners because a run index found in the model's race is later used
    // as a position in m_Runners.
    m_Compute.SetCurrentRace(ParseComputeRace(runnerList), std::move(key), std::move(currentTime));
    m_Runners = ParseFormRunners(runnerList);
    m_Facts = std::move(facts);
    emit raceFactsChanged();
}

// ---- panel ------------------------------------------------------------------------------------

void ComputePresenter::FileUserWork() {
    // Once per showing: the card that comes back after Back draws its race afresh into the model,
    // and that must not be filed over what the user left.
    if (m_Filed) return;
    // Set before the work is done, and cleared by SetShown when the panel is next shown.
    m_Filed = true;
    // The run must end before the save, since each remaining step stores another runner's odds in
    // the model.
    FinishTissueRun();
    m_Compute.SaveCompute();
}

// Does nothing when the state is unchanged. A real change to shown re-arms filing, and a change
// either way restarts the transition hold, so a quick show and hide leaves one hold running, timed
// from the last change.
void ComputePresenter::SetShown(bool shown) {
    if (m_Shown == shown) return;
    m_Shown = shown;
    if (shown) m_Filed = false;
    emit shownChanged();
    m_Scope.stop(m_TransitionTask);
    m_TransitionTask = m_Scope.start(QStringLiteral("ComputePanelTransition"), HoldTransition());
}

// Keeps an activity token for the length of the transition. The token is a member, and SetShown
// stops an earlier hold before starting another, so two holds do not share it.
hn::Task<void> ComputePresenter::HoldTransition() {
    m_TransitionToken = m_Activity.begin(QStringLiteral("Compute panel transition"));
    co_await m_Clock.wait(kTransitionSeconds);
    m_TransitionToken.release();
}

void ComputePresenter::SetSpinner(bool shown) {
    if (m_Spinner == shown) return;
    m_Spinner = shown;
    emit spinnerShownChanged();
}

// Switches which view the panel is in. The title, the rotate message and the guards on table taps
// all follow this flag, so it is set before the view itself is built.
void ComputePresenter::ActivateDeactivateHeaderButtons(bool computeActive) {
    if (m_IsCompute == computeActive) return;
    m_IsCompute = computeActive;
    m_notify.announce();
}

QString ComputePresenter::title() const {
    return m_IsCompute ? QStringLiteral("Compute") : QStringLiteral("Form");
}

QString ComputePresenter::rotateMessage() const {
    return m_IsCompute ? QStringLiteral("Rotate 90 degrees to view Compute")
                       : QStringLiteral("Rotate 90 degrees to view Form");
}

// Saved state is read before anything is drawn, because its result decides the source of the
// table. Odds already held in the model also count as state worth keeping; without either, the
// list is rebuilt from the race and drawn with no changes.
void ComputePresenter::BringInComputePanel() {
    const bool restored = m_Compute.ReadCompute();
    ActivateDeactivateHeaderButtons(true);
    SetShown(true);
    if (m_RaceCard) m_RaceCard->DismissRaceCondPanel();
    if (restored || !m_Compute.m_OddsAfterTissue.Empty()) {
        SetUpRunnersFromSavedData();
    } else {
        m_Compute.GetComputeList();
        SetUpRunners();
    }
}

// Goes through the same table set-up as the Compute view even though the table is not what will be
// seen: the set-up sorts the coefficients, and the form rows take their order from that sorted
// list.
void ComputePresenter::BringInSuperformPanel() {
    const bool restored = m_Compute.ReadCompute();
    ActivateDeactivateHeaderButtons(false);
    SetShown(true);
    if (m_RaceCard) m_RaceCard->DismissRaceCondPanel();
    if (restored) {
        SetUpRunnersFromSavedData();
    } else {
        m_Compute.GetComputeList();
        SetUpRunners();
    }
    // Must come last: it empties the table just drawn and builds the form rows in its place.
    BringInSuperform();
}

// The order matters. The picker closes first, dropping a value not yet confirmed, then the work is
// filed while the model still holds it, and only then are the rows emptied. A second call returns
// at once because the panel is no longer shown.
void ComputePresenter::DismissComputePanels() {
    if (!m_Shown) return;
    // Whoever takes the panel away (the back button's card, a status redraw, watch-live), the
    // user's edits are kept.
    ClosePicker();
    FileUserWork();
    SetSpinner(false);
    SetShown(false);
    SetResetQuestion(false);
    m_TableDrawn = false;
    m_Table.update({});
    m_FormOrderRows.clear();
    m_FormPicked.clear();
    m_FormRows.update({});
}

// Returns from Form to Compute. Edits made in Form already sit in the model, so rebuilding from
// the held data brings them into the table. An open picker blocks the switch, as its cell belongs
// to the view being left.
void ComputePresenter::OnComputeBtnClick() {
    if (m_IsCompute || m_RowBtnClicked) return;
    ActivateDeactivateHeaderButtons(true);
    SetUpRunnersFromSavedData();
}

void ComputePresenter::OnSuperFormBtnClick() {
    if (!m_IsCompute || m_RowBtnClicked) return;
    ActivateDeactivateHeaderButtons(false);
    BringInSuperform();
}

// Files the work before the card is asked to reload, since the card's redraw puts the race into
// the model again. The panel stays up under its spinner until the card's bring-in dismisses it.
void ComputePresenter::OnComputeBackBtnPress() {
    if (m_RowBtnClicked) return;
    FileUserWork();
    m_Busy.end();
    SetSpinner(true);
    m_Data.CurrentNewTopTabSelected = 0;
    if (m_RaceCard) m_Scope.start(QStringLiteral("InitiateRunnerList"), ReloadRaceCard());
}

// The card fetches fresh prices and comes back in; its bring-in takes this panel away.
hn::Task<void> ComputePresenter::ReloadRaceCard() {
    // The caller starts this only when a race card is set, so the pointer is not tested again
    // here.
    co_await m_RaceCard->InitiateRunnerList(QStringLiteral("pricesOnly"), m_Data.m_RaceCondJsIndex());
}

// Different sizes can give the same slant; the signal goes out only when the angle itself changes.
void ComputePresenter::screenMeasured(double width, double height) {
    const double slant = HeaderSlantDegrees(width, height);
    if (slant == m_Slant) return;
    m_Slant = slant;
    emit slantDegreesChanged();
}

// ---- the table --------------------------------------------------------------------------------

int ComputePresenter::CellCount() const {
    // Seven factor names give 7 columns, twelve give 9. Loops over columns run from 1 to this
    // number inclusive.
    return std::min(kFactorColumns, static_cast<int>(m_Compute.m_FactorNameList.size()));
}

// Columns count from 1 while the name list counts from 0, so column 1 is names[0]. A column
// outside the list gives an empty name.
std::string ComputePresenter::FactorName(int column) const {
    const auto& names = m_Compute.m_FactorNameList;
    return column >= 1 && column <= static_cast<int>(names.size())
               ? names[static_cast<std::size_t>(column - 1)]
               : std::string();
}

// An index outside the compute list, or a factor the runner has no value for, gives an empty
// string, so callers need no check of their own before drawing.
std::string ComputePresenter::FactorValue(int computeIndex, int column) const {
    const auto& list = m_Compute.m_ComputeList;
    if (computeIndex < 0 || computeIndex >= static_cast<int>(list.size())) return {};
    const std::string* value = list[static_cast<std::size_t>(computeIndex)].Find(FactorName(column));
    return value ? *value : std::string();
}

// m_SelectedColumn holds the columns that are switched off, not the ones in use.
bool ComputePresenter::ColumnOff(int column) const {
    const auto& off = m_Compute.m_SelectedColumn;
    return std::find(off.begin(), off.end(), column) != off.end();
}

// The model keeps a runner's changed factors as one text joined by '^'. Each name is turned into
// its column: a name found at position 2 of the factor list gives column 3. Names not in the list
// are skipped, and a name recorded twice yields one column because the result is a set.
std::set<int> ComputePresenter::ChangedColumns(int computeIndex) const {
    std::set<int> columns;
    const std::string* changed = m_Compute.m_ChangedIndxAndFactors.Find(computeIndex);
    if (!changed) return columns;
    const auto& names = m_Compute.m_FactorNameList;
    for (const auto name : SplitText(*changed, '^')) {
        const auto it = std::find(names.begin(), names.end(), name);
        if (it != names.end()) columns.insert(static_cast<int>(it - names.begin()) + 1);
    }
    return columns;
}

CellLook ComputePresenter::TableCellLook(int computeIndex, int column) const {
    const std::string value = FactorValue(computeIndex, column);
    CellLook look =
        column == 1 ? RatingCell(value, ColumnOff(1)) : FactorCell(value, ColumnOff(column), false);
    // The backgrounds are laid in order of rank: the changed look replaces the plain one, and the
    // highlight of a cell being edited replaces both. The text and its colour stay as they were.
    if (ChangedColumns(computeIndex).contains(column)) look.background = ChangedBackground(look.text);
    if (m_RowBtnClicked && !m_IsRowBtnClickedFromSuperform && m_SelComputeListIndex == computeIndex &&
        m_SelColumn == column)
        look.background = m_Highlight;
    return look;
}

// Packs a look for the view. Whether a cell is usable is read from its text colour, the same test
// OnRowBtnClicked makes, so a new look for an unusable cell must keep the disabled colour.
QVariantMap ComputePresenter::CellData(const CellLook& look, int column) const {
    const Paint paint = paintOf(look.background);
    return {{QStringLiteral("column"), column},
            {QStringLiteral("text"), qtext(look.text)},
            {QStringLiteral("textColor"), qcolor(look.textColor)},
            {QStringLiteral("background"), QString::fromLatin1(CellBackgroundName(look.background))},
            {QStringLiteral("fill"), QColor(QString::fromLatin1(paint.fill))},
            {QStringLiteral("outline"), QColor(QString::fromLatin1(paint.outline))},
            {QStringLiteral("outlineWidth"), paint.width},
            {QStringLiteral("usable"), look.textColor != palette::kDisabled}};
}

// Compute list positions and race positions are separate numberings, joined by the runner's id.
// Returns -1 when the index is out of range or the entry has no id; callers must test for a
// negative result before using it as a position.
int ComputePresenter::RunIndexOf(int computeIndex) const {
    const auto& list = m_Compute.m_ComputeList;
    if (computeIndex < 0 || computeIndex >= static_cast<int>(list.size())) return -1;
    const std::string* id = list[static_cast<std::size_t>(computeIndex)].Find(kRunnerId);
    return id ? m_Compute.CurrentRace().RunnerIndexForId(*id) : -1;
}

QVariantMap ComputePresenter::TableRowData(int computeIndex) const {
    QVariantList cells;
    for (int column = 1; column <= CellCount(); ++column)
        cells.push_back(CellData(TableCellLook(computeIndex, column), column));
    const int runIndex = RunIndexOf(computeIndex);
    const auto& runners = m_Compute.CurrentRace().runners;
    const QString name =
        runIndex >= 0 ? qtext(runners[static_cast<std::size_t>(runIndex)].horseName) : QString();
    // The sorted list pairs each coefficient with a compute index, so the runner's own figure is
    // found by searching for its index. A runner missing from that list keeps an empty text.
    QString coefficient;
    for (const auto& [key, index] : m_Compute.m_CoefficientSorted)
        if (index == computeIndex) coefficient = qtext(format::fixedHalfEven(key, 0));
    return {{QStringLiteral("computeIndex"), computeIndex},
            {QStringLiteral("runnerName"), name},
            {QStringLiteral("cells"), cells},
            {QStringLiteral("coefficient"), coefficient},
            {QStringLiteral("tissue"), qtext(TissueText(computeIndex))}};
}

// Reads the odds on display, kept apart from those in the model so that the cells can be blanked
// or filled one at a time. A runner with none yet shows a dash.
std::string ComputePresenter::TissueText(int computeIndex) const {
    const std::string* odds = m_TissueShown.Find(computeIndex);
    return odds ? *odds : "-";
}

// Walks the sorted coefficients from back to front, so the last entry is the top row. A position
// in this result is also the row number in m_Table, which DrawTableRow and the picker rely on. It
// is empty while the table is not drawn.
std::vector<int> ComputePresenter::TableOrder() const {
    std::vector<int> order;
    if (!m_TableDrawn) return order;
    for (auto it = m_Compute.m_CoefficientSorted.rbegin(); it != m_Compute.m_CoefficientSorted.rend(); ++it)
        order.push_back(it->second);
    return order;
}

void ComputePresenter::DrawTable() {
    // Set before the rows are built, because TableOrder returns nothing while the flag is false.
    m_TableDrawn = true;
    std::vector<QVariantMap> rows;
    for (const int index : TableOrder())
        rows.push_back(TableRowData(index));
    m_Table.update(std::move(rows));
    emit columnsChanged();
}

// Rebuilds one row in place, leaving the order alone. It suits changes of look or odds; a change
// of coefficient can move rows and needs DrawTable.
void ComputePresenter::DrawTableRow(int computeIndex) {
    if (!m_TableDrawn) return;
    const auto order = TableOrder();
    const auto it = std::find(order.begin(), order.end(), computeIndex);
    if (it != order.end()) m_Table.replace(static_cast<int>(it - order.begin()), TableRowData(computeIndex));
}

QVariantList ComputePresenter::columns() const {
    QVariantList columns;
    for (int column = 1; column <= CellCount(); ++column) {
        const std::string name = FactorName(column);
        QString label = qtext(name).toUpper();
        // Being switched off takes precedence, so a rating column that is off gets the off colour
        // and not black.
        const Rgb color = ColumnOff(column)  ? palette::kHeaderOff
                          : name == "rating" ? palette::kBlack
                                             : palette::kHeaderOn;
        columns.push_back(QVariantMap{{QStringLiteral("column"), column},
                                      {QStringLiteral("name"), label},
                                      {QStringLiteral("off"), ColumnOff(column)},
                                      {QStringLiteral("textColor"), qcolor(color)}});
    }
    return columns;
}

// State 3 goes with the runner list's own values, 1 with an edit or column switch in the table,
// and 2 with held or finished odds; a pick made in Form sets 2 as well. Each call also lifts the
// block that the Form view puts on the tissue button.
void ComputePresenter::SetTissueAndResetBtn(int state) {
    m_ButtonsState = state;
    m_TissueBlocked = false;
    m_notify.announce();
}

bool ComputePresenter::tissueUsable() const {
    // The Form view's block affects the tissue button alone; the reset button follows the state
    // number in both views.
    return !m_TissueBlocked && ButtonsForState(m_ButtonsState).tissueUsable;
}
bool ComputePresenter::tissueGreen() const {
    return !m_TissueBlocked && ButtonsForState(m_ButtonsState).tissueGreen;
}
bool ComputePresenter::resetUsable() const {
    return ButtonsForState(m_ButtonsState).resetUsable;
}
bool ComputePresenter::resetGreen() const {
    return ButtonsForState(m_ButtonsState).resetGreen;
}

// Names are refilled and coefficients sorted before drawing, since the columns come from the first
// and the row order from the second. Odds on display are cleared, so each tissue cell starts as a
// dash.
void ComputePresenter::SetUpRunners() {
    SetTissueAndResetBtn(3);
    m_Compute.RefillFactorNameList();
    m_Compute.SortCoefficientList();
    m_TissueShown.Clear();
    DrawTable();
}

// Tries to draw from what the model holds and returns false, with nothing drawn, if that does not
// fit the race. The checks need the refilled factor names, so the refill comes first.
bool ComputePresenter::BuildTableFromHeld() {
    m_Compute.RefillFactorNameList();
    if (m_Compute.m_ComputeList.empty()) return false;
    // Every changed name must be a factor of the race, every switched-off column one of its columns.
    for (const auto& [index, names] : m_Compute.m_ChangedIndxAndFactors.Entries()) {
        if (index < 0 || index >= static_cast<int>(m_Compute.m_ComputeList.size())) return false;
        for (const auto name : SplitText(names, '^'))
            if (std::find(m_Compute.m_FactorNameList.begin(), m_Compute.m_FactorNameList.end(), name) ==
                m_Compute.m_FactorNameList.end())
                return false;
    }
    // With seven columns in the race, a held 8 is refused, as is 0.
    for (const int column : m_Compute.m_SelectedColumn)
        if (column < 1 || column > CellCount()) return false;
    m_Compute.SortCoefficientList();
    m_Compute.CalculateCoefficient("", true, true);
    m_TissueShown.Clear();
    // Copies the held odds to the display for the runners that have them; the rest show a dash.
    for (const auto& [key, index] : m_Compute.m_CoefficientSorted)
        if (const std::string* odds = m_Compute.m_OddsAfterTissue.Find(index))
            m_TissueShown.Set(index, *odds);
    DrawTable();
    return true;
}

void ComputePresenter::SetUpRunnersFromSavedData() {
    // Odds outrank edits: a race with two columns off and a finished forecast gets state 2, not 1.
    // If the build below fails, SetUpRunners replaces the choice with state 3.
    if (!m_Compute.m_OddsAfterTissue.Empty())
        SetTissueAndResetBtn(2);
    else if (!m_Compute.m_SelectedColumn.empty() || !m_Compute.m_ChangedIndxAndFactors.Empty())
        SetTissueAndResetBtn(1);
    else
        SetTissueAndResetBtn(3);
    if (!BuildTableFromHeld()) {
        // A held state that does not fit the race is dropped for the runner list's values.
        m_Compute.GetComputeList();
        SetUpRunners();
    }
}

// Odds worked out from earlier coefficients no longer match the table, so the cells go back to
// dashes. The whole table is drawn because the row order may have changed.
void ComputePresenter::RedrawAfterCoefficientChange() {
    m_TissueShown.Clear();
    SetTissueAndResetBtn(1);
    DrawTable();
}

// Acts as a toggle: a first tap on column 3 adds 3 to the off list, a second removes it. The list
// is changed before the coefficients are recalculated, and the redraw reads it again for the
// header and cells. Taps are refused while a picker is open or a tissue run is filling rows.
void ComputePresenter::OnColoumnSelected(int column) {
    if (m_RowBtnClicked || m_TissueRunning || !m_IsCompute || column < 1 || column > CellCount()) return;
    const std::string name = FactorName(column);
    auto& off = m_Compute.m_SelectedColumn;
    const auto it = std::find(off.begin(), off.end(), column);
    if (it == off.end()) {
        off.push_back(column);
        m_Compute.CalculateCoefficient(name, true, false);
    } else {
        off.erase(it);
        m_Compute.CalculateCoefficient(name, false, false);
    }
    RedrawAfterCoefficientChange();
}

// ---- editing ----------------------------------------------------------------------------------

void ComputePresenter::OnRowBtnClicked(int computeIndex, int column, bool fromForm, int runIndex) {
    m_IsRowBtnClickedFromSuperform = fromForm;
    m_IsSuperformRunIndex = runIndex;
    if (m_RowBtnClicked || m_TissueRunning || column < 1 || column > CellCount() || computeIndex < 0 ||
        computeIndex >= static_cast<int>(m_Compute.m_ComputeList.size()))
        return;
    // Taken before the picker flag is set, so this is the cell's ordinary look without a
    // highlight. Its text also decides the highlight, and a cell in the disabled colour does not
    // open a picker.
    const CellLook look = fromForm ? FormCellLook(computeIndex, column) : TableCellLook(computeIndex, column);
    if (look.textColor == palette::kDisabled) return;

    // From here the cell counts as being edited: the looks add the highlight for this index and
    // column, and other taps are refused. The selection and highlight are therefore all stored
    // before the row is redrawn below.
    m_RowBtnClicked = true;
    m_SelComputeListIndex = computeIndex;
    m_SelColumn = column;
    m_Highlight = HighlightBackground(look.text, fromForm);
    m_Picker = PickerValues(FactorName(column), m_Facts.category.value_or(""));
    m_PickerIndex = 0;
    m_PickerSelected = 0;
    // Stays -1 if the runner has no row in the current view; otherwise it becomes the row's
    // position in the form list or the table.
    m_PickerRow = -1;
    if (fromForm) {
        for (std::size_t i = 0; i < m_FormOrderRows.size(); ++i)
            if (m_FormOrderRows[i].computeIndex == computeIndex) {
                m_PickerRow = static_cast<int>(i);
                DrawFormRow(i);
            }
    } else {
        const auto order = TableOrder();
        const auto it = std::find(order.begin(), order.end(), computeIndex);
        if (it != order.end()) m_PickerRow = static_cast<int>(it - order.begin());
        DrawTableRow(computeIndex);
    }
    m_notify.announce();
    emit pickerIndexChanged();
    // A scroll still waiting from an earlier picker would move this one to the wrong middle, so it
    // is stopped first.
    m_Scope.stop(m_PickerScrollTask);
    m_PickerScrollTask =
        m_Scope.start(QStringLiteral("ScrollToAfterDelay"), ScrollToAfterDelay(m_Picker.middle));
}

// Moves the wheel and the selection together once the delay has passed, so Done then takes the
// middle value if the user leaves the wheel alone.
hn::Task<void> ComputePresenter::ScrollToAfterDelay(int middle) {
    co_await m_Clock.wait(kPickerScrollDelay);
    m_PickerIndex = middle;
    m_PickerSelected = middle;
    emit pickerIndexChanged();
}

void ComputePresenter::OnPickerMoved(int index) {
    // This range check keeps m_PickerSelected a valid position, which OnPickerDoneBtnClicked
    // relies on when it reads the item without testing.
    if (!m_RowBtnClicked || index < 0 || index >= static_cast<int>(m_Picker.items.size())) return;
    m_PickerSelected = index;
    // The wheel stands where the user left it: a tapped value comes to the middle, and Done takes it.
    if (m_PickerIndex == index) return;
    m_PickerIndex = index;
    emit pickerIndexChanged();
}

QStringList ComputePresenter::pickerItems() const {
    QStringList items;
    // The values of the last picker remain stored after it closes, so the open flag decides
    // whether the list is offered.
    if (!m_RowBtnClicked) return items;
    for (const auto& item : m_Picker.items)
        items.push_back(qtext(item));
    return items;
}

// Commits the picked value: it is compared with the text on display, stored in the compute list,
// noted as changed, and followed by a recalculation. Picking the value already shown only closes
// the picker, so it leaves no mark of a change. The table and Form views finish differently below.
void ComputePresenter::OnPickerDoneBtnClicked() {
    if (!m_RowBtnClicked || m_PickerDoneClicked) return;
    // Stops a second Done from being taken while this one is handled; ClosePicker clears it for
    // the next picker.
    m_PickerDoneClicked = true;
    const std::string picked = m_Picker.items[static_cast<std::size_t>(m_PickerSelected)];
    const int index = m_SelComputeListIndex;
    const int column = m_SelColumn;
    const bool fromForm = m_IsRowBtnClickedFromSuperform;
    const std::string shown = fromForm ? FormCellLook(index, column).text : TableCellLook(index, column).text;
    ClosePicker();
    if (picked == shown) return;

    const std::string name = FactorName(column);
    m_Compute.m_ComputeList[static_cast<std::size_t>(index)].Set(name, picked);
    // Changed names are appended with '^'. Editing the rating twice records "rating^rating", which
    // ChangedColumns reads back as a single column, so repeats do no harm there.
    if (const std::string* changed = m_Compute.m_ChangedIndxAndFactors.Find(index))
        m_Compute.m_ChangedIndxAndFactors.Set(index, *changed + "^" + name);
    else
        m_Compute.m_ChangedIndxAndFactors.Set(index, name);
    m_Compute.SortCoefficientList();
    // In the table the new coefficient may move rows, so everything is redrawn. In Form the rows
    // keep their places and just the edited runner's row is drawn again.
    if (!fromForm) {
        m_Compute.CalculateCoefficient("", true, true);
        RedrawAfterCoefficientChange();
        return;
    }
    OnSuperformPickerDoneBtnClicked();
    // Stored before the row is drawn, since FormCellLook takes a remembered pick in preference to
    // the look worked out from the value.
    m_FormPicked[{index, column}] = CellLook{picked, PickedFormColor(picked), CellBackground::Changed};
    for (std::size_t i = 0; i < m_FormOrderRows.size(); ++i)
        if (m_FormOrderRows[i].computeIndex == index) DrawFormRow(i);
}

// Closes without storing anything; Done saves its own copies of the selection and writes the value
// after this returns.
void ComputePresenter::ClosePicker() {
    if (!m_RowBtnClicked) return;
    // Cleared before the redraw below, because the cell looks add the highlight for as long as
    // this flag is set.
    m_RowBtnClicked = false;
    m_PickerDoneClicked = false;
    m_PickerRow = -1;
    m_Scope.stop(m_PickerScrollTask);
    const int index = m_SelComputeListIndex;
    if (m_IsRowBtnClickedFromSuperform) {
        for (std::size_t i = 0; i < m_FormOrderRows.size(); ++i)
            if (m_FormOrderRows[i].computeIndex == index) DrawFormRow(i);
    } else {
        DrawTableRow(index);
    }
    m_notify.announce();
}

void ComputePresenter::OnTissueBtnClicked() {
    // Being in the Compute view is tested apart from the button state, so a usable state alone
    // does not start a run from Form.
    if (m_RowBtnClicked || m_TissueRunning || !m_IsCompute || !tissueUsable()) return;
    m_TissueTask = m_Scope.start(QStringLiteral("MakeTissues"), MakeTissuesInPanel());
}

// The races are all run in one go at the start; what is spread over frames is the storing and
// showing of each runner's result. The running flag meanwhile refuses column taps, pickers, a
// second run and the reset question.
hn::Task<void> ComputePresenter::MakeTissuesInPanel() {
    m_TissueRunning = true;
    SetSpinner(true);
    m_TissueCounts = m_Compute.RunTissueRaces();
    m_TissueFilled = 0;
    // The previous forecast is dropped before the first new result is stored, so old and new odds
    // are not mixed.
    m_Compute.m_OddsAfterTissue.Clear();
    m_Compute.m_ProbablityPercentage.Clear();
    // The table fills from its bottom row up, one runner a frame.
    while (m_TissueFilled < m_TissueCounts.size()) {
        co_await m_Clock.nextFrame();
        FillNextTissue();
    }
    EndTissueRun();
}

void ComputePresenter::FillNextTissue() {
    // The counter moves on as the entry is taken. It is shared with FinishTissueRun, which can
    // therefore carry on exactly where the frame loop stopped.
    const auto [index, wins] = m_TissueCounts[m_TissueFilled++];
    const std::string odds = m_Compute.StoreTissue(index, wins);
    // The result is stored in the model in either view; the cell is filled only if the table is
    // drawn.
    if (m_TableDrawn) {
        m_TissueShown.Set(index, odds);
        DrawTableRow(index);
    }
}

// Common end of a run, whether it filled frame by frame or was completed at once.
void ComputePresenter::EndTissueRun() {
    m_TissueRunning = false;
    m_TissueCounts.clear();
    SetSpinner(false);
    SetTissueAndResetBtn(2);
}

// A run still filling its cells when its state is saved is completed at once, so that what is filed
// is a whole forecast.
void ComputePresenter::FinishTissueRun() {
    if (!m_TissueRunning) return;
    // The frame loop is stopped before the rest is filled here. With 12 runners and 5 already
    // filled, the loop below stores the remaining 7 without waiting for a frame.
    m_Scope.stop(m_TissueTask);
    while (m_TissueFilled < m_TissueCounts.size())
        FillNextTissue();
    EndTissueRun();
}

void ComputePresenter::OnResetBtnClicked() {
    if (m_RowBtnClicked || m_TissueRunning || !resetUsable() || m_ResetQuestion) return;
    SetResetQuestion(true);
}

// Keeps the flag, its signal and the message in step. Without a message layer the flag and signal
// still change, so the rest of the presenter behaves the same.
void ComputePresenter::SetResetQuestion(bool shown) {
    if (m_ResetQuestion == shown) return;
    m_ResetQuestion = shown;
    emit resetQuestionShownChanged();
    if (!m_Messages) return;
    const QString name = QStringLiteral("RestMsgPanel");
    if (!shown) {
        m_Messages->lower(name);
        return;
    }
    // The answer arrives as a position in the button list: 0 is No and 1 is Yes, so the order of
    // the labels and the test in the callback must change together.
    m_Messages->raise({name,
                       QStringLiteral("Reset this race?"),
                       QStringLiteral("Every value you changed, every column you switched off and the last "
                                      "forecast go back to the runner list's."),
                       {QStringLiteral("No"), QStringLiteral("Yes")},
                       QStringLiteral("RestMsgBtn")},
                      [this](int index) { index == 1 ? OnReset_Yes_BtnClick() : OnReset_No_BtnClick(); });
}

// Reloads the runner list's values and then redraws whichever view is open. The check at the top
// ignores an answer that comes when no question is up.
void ComputePresenter::OnReset_Yes_BtnClick() {
    if (!m_ResetQuestion) return;
    m_Compute.GetComputeList();
    // Has to be set before the form rows are rebuilt, because opening a row sorts its performances
    // by the selected tab.
    m_TabSelected = "Tab (1)";
    emit performanceTabChanged();
    if (m_IsCompute)
        SetUpRunners();
    else
        BringInSuperform();
    SetResetQuestion(false);
}

void ComputePresenter::OnReset_No_BtnClick() {
    if (!m_ResetQuestion) return;
    SetResetQuestion(false);
}

void ComputePresenter::OnInfoBtnClicked() {
    if (m_RowBtnClicked) return;
    emit scrollToEndRequested();
}

// ---- the Form view ----------------------------------------------------------------------------

const FormRunnerFacts* ComputePresenter::RunnerFacts(int runIndex) const {
    // The lower bound also covers the -1 that RunIndexOf returns for a runner it cannot place, so
    // callers get a null pointer and test that.
    return runIndex >= 0 && runIndex < static_cast<int>(m_Runners.size())
               ? &m_Runners[static_cast<std::size_t>(runIndex)]
               : nullptr;
}

QVariantMap ComputePresenter::raceFacts() const {
    const FormRaceFacts& f = m_Facts;
    // A missing time or course counts as empty text, but the space between them is always there.
    const std::string timeAndPlace = f.time.value_or("") + " " + f.course.value_or("");
    return {{QStringLiteral("RaceTimeNPlace"), qtext(timeAndPlace)},
            {QStringLiteral("RaceName"), qtext(f.title)},
            {QStringLiteral("Fac Value (1)"), qtext(TopographyFact(f.topography))},
            {QStringLiteral("Fac Value (2)"), QString(QChar::fromLatin1(f.direction))},
            {QStringLiteral("Fac Value (3)"), qtext(f.distanceRounded)},
            {QStringLiteral("Fac Value (4)"), qtext(f.goingShort)},
            {QStringLiteral("Fac Value (5)"), qtext(f.quality)},
            {QStringLiteral("Fac Value (6)"), qtext(f.category)},
            {QStringLiteral("Fac Value (7)"), qtext(f.pace)},
            {QStringLiteral("Fac Value (8)"), qtext(DrawFact(f.draw))}};
}

// Rebuilds the Form view from the model: the table is emptied, the tissue button blocked, and one
// open row made per runner in the same back-to-front order as the table. Remembered picks are
// forgotten, so edited cells are afterwards recognised by the model's record of changes. The order
// then stands until the view is built again.
void ComputePresenter::BringInSuperform() {
    m_TableDrawn = false;
    m_Table.update({});
    m_TissueBlocked = true;
    m_notify.announce();
    m_FormOrderRows.clear();
    m_FormPicked.clear();
    for (auto it = m_Compute.m_CoefficientSorted.rbegin(); it != m_Compute.m_CoefficientSorted.rend(); ++it) {
        FormRow row;
        row.computeIndex = it->second;
        row.runIndex = RunIndexOf(it->second);
        OpenFormRow(row);
        m_FormOrderRows.push_back(std::move(row));
    }
    std::vector<QVariantMap> rows;
    for (const auto& row : m_FormOrderRows)
        rows.push_back(FormRowData(row));
    m_FormRows.update(std::move(rows));
    emit columnsChanged();
}

// Puts a row into its freshly opened state, without marks or remembered picks. The edited values
// themselves stay in the model, so the cells still show them.
void ComputePresenter::OpenFormRow(FormRow& row) {
    row.open = true;
    row.marks.clear();
    row.performanceOrder.clear();
    for (int column = 1; column <= kFactorColumns; ++column)
        m_FormPicked.erase({row.computeIndex, column});
    const FormRunnerFacts* facts = RunnerFacts(row.runIndex);
    if (!facts) return;
    // The order holds positions in the runner's feed, not copies. Three performances start as 0,
    // 1, 2 and are then rearranged by the tab. A runner without facts has left above with an empty
    // order.
    for (std::size_t i = 0; i < facts->performances.size(); ++i)
        row.performanceOrder.push_back(static_cast<int>(i));
    SortPerformances(row.performanceOrder, facts->performances, m_TabSelected);
}

void ComputePresenter::OnSuperformPickerDoneBtnClicked() {
    SetTissueAndResetBtn(2);
    // The held odds and percentages are dropped only when the recalculation returns true.
    if (m_Compute.CalculateCoefficient("", true, true)) {
        m_Compute.m_OddsAfterTissue.Clear();
        m_Compute.m_ProbablityPercentage.Clear();
    }
}

// A remembered pick comes first, then the look worked out from the value, and the highlight of an
// open picker goes over either.
CellLook ComputePresenter::FormCellLook(int computeIndex, int column) const {
    const auto picked = m_FormPicked.find({computeIndex, column});
    CellLook look;
    if (picked != m_FormPicked.end()) {
        look = picked->second;
    } else {
        const std::string value = FactorValue(computeIndex, column);
        const bool changed = ChangedColumns(computeIndex).contains(column);
        if (column == 1) {
            look = RatingCell(value, false);
            if (changed) look.background = CellBackground::Changed;
            // For the rating, being switched off replaces the changed look. The other factors do
            // the reverse: the changed background is laid over the off look.
            if (ColumnOff(1)) look = RatingCell(value, true);
        } else {
            look = FactorCell(value, ColumnOff(column), true);
            if (changed) look.background = CellBackground::Changed;
        }
    }
    if (m_RowBtnClicked && m_IsRowBtnClickedFromSuperform && m_SelComputeListIndex == computeIndex &&
        m_SelColumn == column)
        look.background = m_Highlight;
    return look;
}

QVariantMap ComputePresenter::FormRowData(const FormRow& row) const {
    const FormRunnerFacts* facts = RunnerFacts(row.runIndex);
    // Stands in for a runner without facts, so the fields below read as absent; it lives as long
    // as the reference to it. The performance loop then has nothing to do, as such a row was
    // opened with an empty order.
    const FormRunnerFacts none;
    const FormRunnerFacts& f = facts ? *facts : none;
    QVariantMap data{{QStringLiteral("computeIndex"), row.computeIndex},
                     {QStringLiteral("runIndex"), row.runIndex},
                     {QStringLiteral("open"), row.open},
                     {QStringLiteral("number"), qtext(f.number)},
                     {QStringLiteral("runnerName"), qtext(f.horseName)}};
    // A closed row carries just the five fields above; the details are left out until it is opened
    // again.
    if (!row.open) return data;
    const auto [sire, dam] = SireAndDam(f.breeding);
    data.insert(QStringLiteral("trainer"), qtext(f.trainer));
    data.insert(QStringLiteral("trainerRtf"), qtext(TrainerRtfText(f.trainerRtf)));
    data.insert(QStringLiteral("jockey"), qtext(f.jockey));
    data.insert(QStringLiteral("uplift"), qtext(UpliftText(f.jockeyUplift)));
    data.insert(QStringLiteral("sire"), qtext(sire));
    data.insert(QStringLiteral("dam"), qtext(dam));
    data.insert(QStringLiteral("bestFutureEntry"), qtext(BestFutureEntryText(f.horseAction)));
    data.insert(QStringLiteral("salePrice"), qtext(SalePriceText(f.saleComment)));
    data.insert(QStringLiteral("damBestRunner"), qtext(DamBestRunnerText(f.damBest)));

    QVariantList factors;
    for (int column = 1; column <= CellCount(); ++column) {
        QVariantMap cell = CellData(FormCellLook(row.computeIndex, column), column);
        cell.insert(QStringLiteral("name"), qtext(FactorName(column)).toUpper());
        factors.push_back(cell);
    }
    data.insert(QStringLiteral("factors"), factors);

    QVariantList performances;
    for (const int feedIndex : row.performanceOrder) {
        const PerformanceRow built = BuildPerformanceRow(f.performances[static_cast<std::size_t>(feedIndex)]);
        // A performance has three states: no entry means untouched, false means marked, true means
        // restored after a mark. Marks go by feed position, so they stay with their performance
        // when a tab changes the order.
        const auto mark = row.marks.find(feedIndex);
        const bool marked = mark != row.marks.end() && !mark->second;
        const bool restored = mark != row.marks.end() && mark->second;
        const auto recorded =
            restored ? ReadColorRecord(built.colorRecord) : std::vector<std::pair<std::string, Rgb>>();
        QVariantMap cells;
        for (const auto& cell : built.cells) {
            Rgb color = cell.color.value_or(cell.name == "AdditionalTxt" ? performance::kTemplateInsight
                                                                         : performance::kTemplateText);
            if (marked) color = performance::kMarkedText;
            // A restored cell gets the colour recorded under its own name, or the general restored
            // colour if the record has none for it.
            if (restored) {
                color = performance::kRestoredText;
                for (const auto& [name, back] : recorded)
                    if (name == cell.name) color = back;
            }
            cells.insert(qtext(cell.name), QVariantMap{{QStringLiteral("text"), qtext(cell.text)},
                                                       {QStringLiteral("color"), qcolor(color)}});
        }
        performances.push_back(
            QVariantMap{{QStringLiteral("feedIndex"), feedIndex},
                        {QStringLiteral("marked"), marked},
                        {QStringLiteral("background"),
                         qcolor(marked ? performance::kMarkedBackground : performance::kActiveBackground)},
                        {QStringLiteral("cells"), cells}});
    }
    data.insert(QStringLiteral("performances"), performances);
    return data;
}

// The position in m_FormOrderRows is also the row number in the model, since both are filled in
// one order.
void ComputePresenter::DrawFormRow(std::size_t position) {
    if (position < m_FormOrderRows.size())
        m_FormRows.replace(static_cast<int>(position), FormRowData(m_FormOrderRows[position]));
}

std::vector<int> ComputePresenter::FormOrder() const {
    std::vector<int> order;
    for (const auto& row : m_FormOrderRows)
        order.push_back(row.computeIndex);
    return order;
}

// A closed or unknown runner gives an empty order.
std::vector<int> ComputePresenter::PerformanceOrder(int computeIndex) const {
    for (const auto& row : m_FormOrderRows)
        if (row.computeIndex == computeIndex && row.open) return row.performanceOrder;
    return {};
}

void ComputePresenter::OnPerformanceTabBtnClicked(const QString& tabName) {
    const std::string tab = tabName.toStdString();
    if (!IsSortingTab(tab)) return;
    if (tab != m_TabSelected) {
        m_TabSelected = tab;
        emit performanceTabChanged();
    }
    // Sorts the open rows even when the tab was already selected. Closed rows are skipped and pick
    // up the tab when OpenFormRow sorts them.
    for (std::size_t i = 0; i < m_FormOrderRows.size(); ++i) {
        FormRow& row = m_FormOrderRows[i];
        const FormRunnerFacts* facts = RunnerFacts(row.runIndex);
        if (!row.open || !facts) continue;
        SortPerformances(row.performanceOrder, facts->performances, tab);
        DrawFormRow(i);
    }
}

void ComputePresenter::OnSuperformPastPerformanceBtnClicked(int computeIndex, int feedIndex) {
    for (std::size_t i = 0; i < m_FormOrderRows.size(); ++i) {
        FormRow& row = m_FormOrderRows[i];
        if (row.computeIndex != computeIndex || !row.open) continue;
        // Taps on one performance go round: the first stores false and marks it, the second stores
        // true and restores it, the third marks it again.
        const auto mark = row.marks.find(feedIndex);
        const bool marked = mark != row.marks.end() && !mark->second;
        row.marks[feedIndex] = marked; // a marked row is restored, any other is marked
        DrawFormRow(i);
    }
}

void ComputePresenter::OnSuperformActiveBtnClicked(int computeIndex) {
    for (std::size_t i = 0; i < m_FormOrderRows.size(); ++i) {
        FormRow& row = m_FormOrderRows[i];
        if (row.computeIndex != computeIndex || !row.open) continue;
        // Closing discards the order and the marks, so a row opened again starts with its
        // performances unmarked.
        row.open = false;
        row.performanceOrder.clear();
        row.marks.clear();
        DrawFormRow(i);
    }
}

void ComputePresenter::OnSuperformDefaultBtnClicked(int computeIndex) {
    for (std::size_t i = 0; i < m_FormOrderRows.size(); ++i) {
        FormRow& row = m_FormOrderRows[i];
        // Only a closed row is reopened; on an open one this would wipe its marks.
        if (row.computeIndex != computeIndex || row.open) continue;
        OpenFormRow(row);
        DrawFormRow(i);
    }
}

} // namespace hoofnote::formmodel
