// The arithmetic of one page: two operands, the operation that will combine
// them and the result of the last evaluation. Page records derive from it and
// leave their formulas' results in the same field.
#pragma once

namespace skelmar {

inline constexpr int OP_ADD = 1;
inline constexpr int OP_SUBTRACT = 2;
inline constexpr int OP_MULTIPLY = 3;
inline constexpr int OP_DIVIDE = 4;

class CCalcEngine {
  public:
    virtual ~CCalcEngine() = default;

    // Shifts a new operand in: the older one becomes the left operand.
    void Push(double x);
    // Applies m_operation to the two operands into m_result and zeroes them.
    // An unknown operation zeroes them and keeps m_result.
    void Evaluate();
    void Reset();

    double m_operand1 = 0;
    double m_operand2 = 0;  // always the operand pushed last
    double m_result = 0;
    int m_operation = OP_ADD;
};

}  // namespace skelmar
