// The error of a bound control reaches the user: in a box, else on standard error when no box can show.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Plat.UIServices.h"
#include "XJ.EE.Ctrl.Looks.h"

namespace {

class ControlErrorTest : public ::testing::Test {
protected:
    void SetUp() override { plat::SetUI(&UI); }
    void TearDown() override
    {
        SetControlExceptionHandler(nullptr);
        plat::SetUI(nullptr);
    }
    // What the report of that exception wrote on standard error.
    static std::string Reported(std::exception_ptr E)
    {
        testing::internal::CaptureStderr();
        ReportControlException(E);
        return testing::internal::GetCapturedStderr();
    }

    plat::ScriptedUI UI;
};

TEST_F(ControlErrorTest, TheErrorShowsInABoxElseOnStandardError)
{
    const auto error = std::make_exception_ptr(std::runtime_error("Valeur refusée par le champ"));
    // The box shows: nothing on standard error.
    UI.DefaultDialogResult = plat::TDialogResult{};
    EXPECT_EQ(Reported(error), "");
    ASSERT_EQ(UI.Dialogs.size(), 1u);

    // No box can show (the scripted service has no answer): the text still reaches the user.
    UI.DefaultDialogResult.reset();
    EXPECT_EQ(Reported(error), "Valeur refusée par le champ\n");

    // A handler that fails itself: the last word goes to standard error.
    SetControlExceptionHandler([](std::exception_ptr) { throw std::logic_error("handler"); });
    EXPECT_EQ(Reported(error), "Exception non traitée dans un contrôle\n");
}

}   // namespace
