// The stack operation of each numeric operator node type, for the per-type calculate
// table: the node's operands are evaluated onto the stack in order, then the operator
// combines them.
#pragma once

namespace calvora {

// Combines the top `operands` entries by the operator of node type `type`:
// '+' sum and '*' product (n-ary, at least one operand), '-' negation, '/' quotient,
// '^' power, '!' factorial, '%' square root, '$' root (radicand, index), '|' absolute
// value, 'a' adjoint, 'c' cross product, 'd' dot product, and the relations '<' '=' '>'
// '[' (at most) '\\' (not equal) ']' (at least). False, with the stack untouched, for a type
// that is no numeric operator or an operand count that does not fit it.
bool CalcOperator(char type, int operands);

}  // namespace calvora
