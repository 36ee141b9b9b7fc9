/* Skelmar's stand-in for <math.h>, seen only by the musl sources beside it:
 * the few names they take from musl's own <math.h>, and their exp, log and
 * pow renamed to skelmar_exp, skelmar_log and skelmar_pow, without the C
 * library's declarations of the same names. */
#ifndef SKELMAR_MUSL_MATH_SHIM_H
#define SKELMAR_MUSL_MATH_SHIM_H

#include <features.h> /* as musl's own <math.h> does: musl's "hidden" */
#include <skelmar_libm.h>

#if !defined(__FLT_EVAL_METHOD__) || __FLT_EVAL_METHOD__ != 0
#error "double arithmetic must round to double (FLT_EVAL_METHOD 0)"
#endif
typedef float float_t;
typedef double double_t;

#define INFINITY __builtin_inff()
#define NAN __builtin_nanf("")

/* Exact on every machine: a change of the sign bit. */
#define fabs(x) __builtin_fabs(x)

#define exp skelmar_exp
#define log skelmar_log
#define pow skelmar_pow

#endif
