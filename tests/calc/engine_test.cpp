/*
 * Checks the calculator record's arithmetic by writing its public fields and comparing the outcome
 * as exact text or bits. Push fills a two-place operand queue, Evaluate combines the two places
 * under m_operation into m_result and zeroes them, and Reset goes back to zeros and addition. The
 * operation outlives Evaluate, so some cases chain calls and depend on what the call before left
 * behind. The last test repeats this on a derived record, whose formula writes the same m_result.
 */
#include "calc/engine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "keypad_fixture.h"
#include "pages/temperature_page.h"

namespace skelmar {
namespace {

using test::G17;
using test::kInf;

TEST(CalcEngine, StartsAsResetLeavesIt) {
    CCalcEngine fresh;
    EXPECT_EQ(G17(fresh.m_operand1), "0");
    EXPECT_EQ(G17(fresh.m_operand2), "0");
    EXPECT_EQ(G17(fresh.m_result), "0");
    EXPECT_EQ(fresh.m_operation, OP_ADD);

    CCalcEngine used;
    used.Push(7);
    used.Push(3);
    used.m_operation = OP_DIVIDE;
    used.Evaluate();
    // Evaluate has just zeroed both operands, so without this push Reset would find no operand to
    // clear. m_result still holds 7 / 3 and the operation is still division.
    used.Push(9);
    used.Reset();
    EXPECT_EQ(G17(used.m_operand1), "0");
    EXPECT_EQ(G17(used.m_operand2), "0");
    EXPECT_EQ(G17(used.m_result), "0");
    EXPECT_EQ(used.m_operation, OP_ADD);
}

TEST(CalcEngine, PushShiftsTheLastOperandLeftAndTouchesNothingElse) {
    CCalcEngine e;
    // Values a fresh record does not have, so a Push that reset either field would show below.
    e.m_result = 42;
    e.m_operation = OP_MULTIPLY;
    e.Push(1.5);
    EXPECT_EQ(G17(e.m_operand1), "0");
    EXPECT_EQ(G17(e.m_operand2), "1.5");
    // The second push moves 1.5 to the left place and puts -2 on the right: operands read in the
    // order they were pushed.
    e.Push(-2);
    EXPECT_EQ(G17(e.m_operand1), "1.5");
    EXPECT_EQ(G17(e.m_operand2), "-2");
    EXPECT_EQ(G17(e.m_result), "42");
    EXPECT_EQ(e.m_operation, OP_MULTIPLY);
}

struct EvaluateCase {
    const char* what;
    std::vector<double> pushes;
    int operation;
    // With 2, the later call works on the operands the first one zeroed: {7, 3} under subtraction
    // gives 4, then 0 - 0 = 0.
    int evaluations;
    const char* result;  // G17; the record held 42 before
};

TEST(CalcEngine, EvaluateAppliesTheOperationAndZeroesTheOperands) {
    const std::array<EvaluateCase, 18> cases = {{
        {"earlier operand on the left", {7, 3}, OP_SUBTRACT, 1, "4"},
        {"division", {8, 2}, OP_DIVIDE, 1, "4"},
        {"addition", {0.1, 0.2}, OP_ADD, 1, "0.30000000000000004"},
        {"multiplication", {2, 3}, OP_MULTIPLY, 1, "6"},
        {"non-zero over zero", {8, 0}, OP_DIVIDE, 1, "inf"},
        {"negative over zero", {-8, 0}, OP_DIVIDE, 1, "-inf"},
        {"zero over zero", {0, 0}, OP_DIVIDE, 1, "nan"},
        {"infinity carries", {kInf, 1}, OP_ADD, 1, "inf"},
        {"infinity minus infinity", {kInf, kInf}, OP_SUBTRACT, 1, "nan"},
        {"second evaluate subtracts 0 from 0", {7, 3}, OP_SUBTRACT, 2, "0"},
        {"second evaluate adds 0 and 0", {5, 1}, OP_ADD, 2, "0"},
        {"second evaluate multiplies 0 by 0", {2, 3}, OP_MULTIPLY, 2, "0"},
        {"second evaluate divides 0 by 0", {8, 2}, OP_DIVIDE, 2, "nan"},
        {"only the last two pushes count", {1, 2, 3}, OP_ADD, 1, "5"},
        {"nothing pushed", {}, OP_SUBTRACT, 1, "0"},
        {"unknown operation 0 keeps the result", {7, 3}, 0, 1, "42"},
        {"unknown operation 5 keeps the result", {7, 3}, 5, 1, "42"},
        {"unknown operation -1 keeps the result", {7, 3}, -1, 1, "42"},
    }};
    for (const EvaluateCase& c : cases) {
        SCOPED_TRACE(c.what);
        CCalcEngine e;
        // A marker that no known operation in the table produces: an unknown operation must leave
        // it standing, while a known one with nothing pushed must overwrite it with 0.
        e.m_result = 42;
        e.m_operation = c.operation;
        for (double x : c.pushes) {
            e.Push(x);
        }
        for (int i = 0; i < c.evaluations; ++i) {
            e.Evaluate();
        }
        EXPECT_EQ(G17(e.m_result), c.result);
        // This holds for the unknown operations too: the operands are cleared even when nothing
        // was computed, and the operation code stays as given.
        EXPECT_EQ(G17(e.m_operand1), "0");
        EXPECT_EQ(G17(e.m_operand2), "0");
        EXPECT_EQ(e.m_operation, c.operation);
    }
}

// The NaN a user sees is the same on every machine: one made by the operation
// has the sign bit set ("-nan", as x86 makes it); one that was an operand
// comes through with its sign, the left one of two.
TEST(CalcEngine, NaNsAreTheSameOnEveryMachine) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct NanCase {
        const char* what;
        double left;
        int operation;
        double right;
        // The whole bit pattern, because a NaN compares unequal even to itself. The two patterns
        // used below differ only in the sign bit.
        std::uint64_t bits;
    };
    const std::array<NanCase, 8> cases = {{
        {"zero over zero", 0, OP_DIVIDE, 0, 0xfff8000000000000},
        {"infinity minus infinity", kInf, OP_SUBTRACT, kInf, 0xfff8000000000000},
        {"minus infinity plus infinity", -kInf, OP_ADD, kInf, 0xfff8000000000000},
        {"zero times infinity", 0, OP_MULTIPLY, kInf, 0xfff8000000000000},
        {"nan plus one", nan, OP_ADD, 1, 0x7ff8000000000000},
        {"two times -nan", 2, OP_MULTIPLY, -nan, 0xfff8000000000000},
        {"nan minus -nan", nan, OP_SUBTRACT, -nan, 0x7ff8000000000000},
        {"-nan over nan", -nan, OP_DIVIDE, nan, 0xfff8000000000000},
    }};
    for (const NanCase& c : cases) {
        CCalcEngine e;
        e.Push(c.left);
        e.Push(c.right);
        e.m_operation = c.operation;
        e.Evaluate();
        EXPECT_EQ(test::Bits(e.m_result), c.bits) << c.what;
    }
}

TEST(CalcEngine, AfterEvaluateTheRememberedOperationAppliesToZeroAndTheNextOperand) {
    CCalcEngine e;
    e.Push(7);
    e.m_operation = OP_SUBTRACT;
    e.Push(3);
    e.Evaluate();
    // The first result, 4, is not carried over as the left operand. The queue holds 0 and 0 after
    // Evaluate, so this push makes it 0 and 4, and the remembered subtraction gives -4. To go on
    // from a result, a caller has to push it again.
    e.Push(4);
    e.Evaluate();
    EXPECT_EQ(G17(e.m_result), "-4");
}

// A formula of a derived record shares m_result with Evaluate: it leaves a
// pending operation and its operand alone, and Reset loses its result but not
// the stored quantities.
TEST(CalcEngine, FormulasKeepTheArithmeticAndResetKeepsTheQuantities) {
    CTemperatureCalc t;
    t.Push(7);
    t.m_operation = OP_SUBTRACT;
    t.m_temperature = 20;
    t.m_dewPoint = 20;
    // Equal temperature and dew point mean saturated air, hence 100. The single pushed 7 waits in
    // the right place with 0 on its left, and must still be there afterwards.
    t.CalcHumidity();
    EXPECT_EQ(G17(t.m_result), "100");
    EXPECT_EQ(G17(t.m_operand1), "0");
    EXPECT_EQ(G17(t.m_operand2), "7");
    EXPECT_EQ(t.m_operation, OP_SUBTRACT);

    t.Reset();
    EXPECT_EQ(G17(t.m_result), "0");
    EXPECT_EQ(G17(t.m_operand2), "0");
    EXPECT_EQ(t.m_operation, OP_ADD);
    EXPECT_EQ(G17(t.m_temperature), "20");
    EXPECT_EQ(G17(t.m_dewPoint), "20");
}

}  // namespace
}  // namespace skelmar
