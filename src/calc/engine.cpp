/*
 * Keeps the two newest operands and combines them by the stored operation.
 */
#include "calc/engine.h"

#include "formulas/ieee.h"

namespace skelmar {

void CCalcEngine::Push(double x) {
    // Shifting first keeps the older operand: Push(12), Push(30) and a subtraction give -18.
    m_operand1 = m_operand2;
    m_operand2 = x;
}

void CCalcEngine::Evaluate() {
    switch (m_operation) {
        case OP_ADD:
            m_result = (ieee::Real(m_operand1) + m_operand2).value();
            break;
        case OP_SUBTRACT:
            m_result = (ieee::Real(m_operand1) - m_operand2).value();
            break;
        case OP_MULTIPLY:
            m_result = (ieee::Real(m_operand1) * m_operand2).value();
            break;
        case OP_DIVIDE:
            m_result = (ieee::Real(m_operand1) / m_operand2).value();
            break;
        default:
            break;
    }
    // m_result outlives the operands, so a chained operation has to push it again.
    m_operand1 = 0;
    m_operand2 = 0;
}

void CCalcEngine::Reset() {
    m_operand1 = 0;
    m_operand2 = 0;
    m_result = 0;
    m_operation = OP_ADD;
}

}  // namespace skelmar
