#pragma once
// The Compute panel over the race card: the factor table with its column switches, value picker,
// tissue run and reset, and the Form view with its runner rows and past performances. It holds the
// panel's state per race through the model and saves it before the panel goes.

#include "core/BusyFlag.h"
#include "core/PropertyNotifier.h"
#include "formmodel/Compute.h"
#include "formmodel/ComputeCells.h"
#include "formmodel/FormRace.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/Task.h"
#include "ui/RowsModel.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <set>

namespace hn {
class MessageLayer;
class RaceCardPort;
class SingletonDataClass;
} // namespace hn

namespace hoofnote::formmodel {

class ComputePresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")

    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool computeView READ computeView NOTIFY computeViewChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString rotateMessage READ rotateMessage NOTIFY rotateMessageChanged)
    Q_PROPERTY(bool spinnerShown READ spinnerShown NOTIFY spinnerShownChanged)
    Q_PROPERTY(bool resetQuestionShown READ resetQuestionShown NOTIFY resetQuestionShownChanged)
    Q_PROPERTY(bool tissueUsable READ tissueUsable NOTIFY tissueUsableChanged)
    Q_PROPERTY(bool tissueGreen READ tissueGreen NOTIFY tissueGreenChanged)
    Q_PROPERTY(bool resetUsable READ resetUsable NOTIFY resetUsableChanged)
    Q_PROPERTY(bool resetGreen READ resetGreen NOTIFY resetGreenChanged)
    Q_PROPERTY(QVariantList columns READ columns NOTIFY columnsChanged)
    Q_PROPERTY(double slantDegrees READ slantDegrees NOTIFY slantDegreesChanged)
    Q_PROPERTY(hn::RowsModel* table READ table CONSTANT)
    Q_PROPERTY(hn::RowsModel* formRows READ formRows CONSTANT)
    Q_PROPERTY(QVariantMap raceFacts READ raceFacts NOTIFY raceFactsChanged)
    Q_PROPERTY(QString performanceTab READ performanceTab NOTIFY performanceTabChanged)
    Q_PROPERTY(bool pickerOpen READ pickerOpen NOTIFY pickerOpenChanged)
    Q_PROPERTY(QStringList pickerItems READ pickerItems NOTIFY pickerItemsChanged)
    Q_PROPERTY(int pickerIndex READ pickerIndex NOTIFY pickerIndexChanged)
    Q_PROPERTY(int pickerRow READ pickerRow NOTIFY pickerRowChanged)

  public:
    static constexpr double kTransitionSeconds = 0.25;
    static constexpr double kPickerScrollDelay = 0.5;

    ComputePresenter(hn::Clock& clock, hn::Activity& activity, hn::SingletonDataClass& data, Compute& compute,
                     QObject* parent = nullptr);
    // The race card the panel replaces; none in a workbench or a test.
    void setRaceCard(hn::RaceCardPort* raceCard) { m_RaceCard = raceCard; }
    // The app's message layer, which draws the reset question; none in a workbench.
    void setMessages(hn::MessageLayer* messages) { m_Messages = messages; }

    // The race whose card is open: its parsed runner list (the card's own document, read here without
    // a second parse), its race-list facts, its saved-state key and the race list's "currentTimestamp".
    void OpenRace(const hn::json::Value& runnerList, FormRaceFacts facts, std::optional<RaceKey> key,
                  std::optional<std::string> currentTime);
    void OpenRace(std::string_view runnerListJson, FormRaceFacts facts, std::optional<RaceKey> key,
                  std::optional<std::string> currentTime) {
        OpenRace(hn::json::parse(runnerListJson).value, std::move(facts), std::move(key),
                 std::move(currentTime));
    }
    // The card's figures: restores or builds the model and makes a forecast when none is held.
    void PrepareRaceCard() { m_Compute.ForRaceCard(); }
    Compute& model() { return m_Compute; }

    Q_INVOKABLE void BringInComputePanel();
    Q_INVOKABLE void BringInSuperformPanel();
    // The card tab's hold on the busy flag: the card's other taps wait while the panel replaces the
    // card, until the panel's back button ends it.
    void keepBusy(hn::BusyFlag::Hold busy) { m_Busy = std::move(busy); }
    // Takes the panel away when it is shown; the model is saved first, and an open picker is closed
    // without a change.
    Q_INVOKABLE void DismissComputePanels();
    Q_INVOKABLE bool IsComputePresent() const { return m_Shown; }
    Q_INVOKABLE void OnComputeBtnClick();
    Q_INVOKABLE void OnSuperFormBtnClick();
    Q_INVOKABLE void OnComputeBackBtnPress();
    // Upright the value wheel cannot be seen or closed, so the bar's back closes it, unchosen, first.
    Q_INVOKABLE void OnUprightBackBtnPress() {
        ClosePicker();
        OnComputeBackBtnPress();
    }
    Q_INVOKABLE void OnColoumnSelected(int column);
    // A value cell: `column` 1 to 9; from a Form row with the row's runner index.
    Q_INVOKABLE void OnRowBtnClicked(int computeIndex, int column, bool fromForm, int runIndex);
    Q_INVOKABLE void OnPickerMoved(int index);
    Q_INVOKABLE void OnPickerDoneBtnClicked();
    Q_INVOKABLE void OnTissueBtnClicked();
    Q_INVOKABLE void OnResetBtnClicked();
    Q_INVOKABLE void OnReset_Yes_BtnClick();
    Q_INVOKABLE void OnReset_No_BtnClick();
    Q_INVOKABLE void OnInfoBtnClicked();
    Q_INVOKABLE void OnPerformanceTabBtnClicked(const QString& tabName);
    Q_INVOKABLE void OnSuperformPastPerformanceBtnClicked(int computeIndex, int feedIndex);
    Q_INVOKABLE void OnSuperformActiveBtnClicked(int computeIndex);
    Q_INVOKABLE void OnSuperformDefaultBtnClicked(int computeIndex);
    Q_INVOKABLE void screenMeasured(double width, double height);

    // The spinner, also shown while the race card reloads over the panel (watch-live).
    void SetTissueLoading(bool shown) { SetSpinner(shown); }
    // The app goes to the background or quits.
    void OnApplicationPause() { m_Compute.SaveCompute(); }
    void OnApplicationQuit() { m_Compute.SaveCompute(); }

    bool shown() const { return m_Shown; }
    bool computeView() const { return m_IsCompute; }
    QString title() const;
    QString rotateMessage() const;
    bool spinnerShown() const { return m_Spinner; }
    bool resetQuestionShown() const { return m_ResetQuestion; }
    int buttonsState() const { return m_ButtonsState; }
    bool tissueUsable() const;
    bool tissueGreen() const;
    bool resetUsable() const;
    bool resetGreen() const;
    QVariantList columns() const;
    double slantDegrees() const { return m_Slant; }
    hn::RowsModel* table() { return &m_Table; }
    hn::RowsModel* formRows() { return &m_FormRows; }
    QVariantMap raceFacts() const;
    QString performanceTab() const { return QString::fromStdString(m_TabSelected); }
    bool pickerOpen() const { return m_RowBtnClicked; }
    QStringList pickerItems() const;
    int pickerIndex() const { return m_PickerIndex; }
    int pickerRow() const { return m_PickerRow; }

    // The look of one table cell or Form factor cell as now drawn; for tests and the rows.
    CellLook TableCellLook(int computeIndex, int column) const;
    CellLook FormCellLook(int computeIndex, int column) const;
    // Compute indexes of the table's rows and of the Form rows, top to bottom.
    std::vector<int> TableOrder() const;
    std::vector<int> FormOrder() const;
    // Feed indexes of a Form row's performances as shown; empty while the row is closed.
    std::vector<int> PerformanceOrder(int computeIndex) const;
    std::string TissueText(int computeIndex) const;

  signals:
    void computeViewChanged();
    void titleChanged();
    void rotateMessageChanged();
    void tissueUsableChanged();
    void tissueGreenChanged();
    void resetUsableChanged();
    void resetGreenChanged();
    void pickerOpenChanged();
    void pickerItemsChanged();
    void pickerRowChanged();
    void shownChanged();
    void spinnerShownChanged();
    void resetQuestionShownChanged();
    void columnsChanged();
    void slantDegreesChanged();
    void raceFactsChanged();
    void performanceTabChanged();
    void pickerIndexChanged();
    // The view scrolls the open view to its end, where the explanatory footer stands.
    void scrollToEndRequested();

  private:
    struct FormRow {
        int computeIndex = -1;
        int runIndex = -1;
        bool open = true;
        std::vector<int> performanceOrder;
        // Per feed index: absent fresh, false marked, true restored.
        std::map<int, bool> marks;
    };

    void ActivateDeactivateHeaderButtons(bool computeActive);
    void SetUpRunners();
    void SetUpRunnersFromSavedData();
    bool BuildTableFromHeld();
    void RedrawAfterCoefficientChange();
    void DrawTable();
    void DrawTableRow(int computeIndex);
    void SetTissueAndResetBtn(int state);
    void BringInSuperform();
    void OnSuperformPickerDoneBtnClicked();
    void DrawFormRow(std::size_t position);
    void OpenFormRow(FormRow& row);
    void ClosePicker();
    // Finishes a tissue run under way and saves the model, once for each time the panel is shown.
    void FileUserWork();
    void FillNextTissue();
    void EndTissueRun();
    void FinishTissueRun();
    void SetSpinner(bool shown);
    void SetShown(bool shown);
    // The reset question on the message layer.
    void SetResetQuestion(bool shown);

    QVariantMap TableRowData(int computeIndex) const;
    QVariantMap FormRowData(const FormRow& row) const;
    QVariantMap CellData(const CellLook& look, int column) const;
    const FormRunnerFacts* RunnerFacts(int runIndex) const;
    int RunIndexOf(int computeIndex) const;
    std::string FactorValue(int computeIndex, int column) const;
    std::string FactorName(int column) const;
    bool ColumnOff(int column) const;
    std::set<int> ChangedColumns(int computeIndex) const;
    int CellCount() const;

    hn::Task<void> HoldTransition();
    hn::Task<void> ScrollToAfterDelay(int middle);
    hn::Task<void> MakeTissuesInPanel();
    hn::Task<void> ReloadRaceCard();

    hn::Clock& m_Clock;
    hn::Activity& m_Activity;
    hn::SingletonDataClass& m_Data;
    Compute& m_Compute;
    hn::RaceCardPort* m_RaceCard = nullptr;
    hn::MessageLayer* m_Messages = nullptr;

    FormRaceFacts m_Facts;
    std::vector<FormRunnerFacts> m_Runners;

    bool m_Shown = false;
    bool m_Filed = false; // the user's work of this showing is saved
    bool m_IsCompute = true;
    bool m_Spinner = false;
    bool m_TissueRunning = false;
    bool m_ResetQuestion = false;
    int m_ButtonsState = 3;
    bool m_TissueBlocked = false; // the Form view greys the tissue button
    double m_Slant = 297;

    bool m_TableDrawn = false;
    InsertionMap<int, std::string> m_TissueShown;
    hn::RowsModel m_Table;

    std::vector<FormRow> m_FormOrderRows;
    // Cells picked in a Form row since it was built: (compute index, column) to their look.
    std::map<std::pair<int, int>, CellLook> m_FormPicked;
    hn::RowsModel m_FormRows;
    std::string m_TabSelected = "Tab (1)";

    bool m_RowBtnClicked = false;
    bool m_PickerDoneClicked = false;
    bool m_IsRowBtnClickedFromSuperform = false;
    int m_IsSuperformRunIndex = -1;
    int m_SelComputeListIndex = -1;
    int m_SelColumn = 0;
    CellBackground m_Highlight = CellBackground::Highlight;
    PickerChoice m_Picker;
    int m_PickerIndex = 0;
    int m_PickerSelected = 0;
    int m_PickerRow = -1;

    hn::Activity::Token m_TransitionToken;
    hn::TaskHandle m_TransitionTask;
    hn::TaskHandle m_PickerScrollTask;
    hn::TaskHandle m_TissueTask;
    // The panel's tissue run: wins per runner in ascending coefficient order, and how many are shown.
    std::vector<std::pair<int, int>> m_TissueCounts;
    std::size_t m_TissueFilled = 0;
    hn::BusyFlag::Hold m_Busy;
    hn::TaskScope m_Scope;

  private:
    hn::PropertyNotifier m_notify{this,
                                  {"computeView", "title", "rotateMessage", "tissueUsable", "tissueGreen",
                                   "resetUsable", "resetGreen", "pickerOpen", "pickerItems", "pickerRow"}};
};

} // namespace hoofnote::formmodel
