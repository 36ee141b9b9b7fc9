/* Skelmar's one libm: musl's exp, log and pow, built under names of their
 * own so that they never stand in for the C library's, which Qt and every
 * other library go on using. Each gives the same bits on every machine and
 * compiler the program is built for. */
#ifndef SKELMAR_LIBM_H
#define SKELMAR_LIBM_H

#ifdef __cplusplus
extern "C" {
#endif

double skelmar_exp(double x);
double skelmar_log(double x);
double skelmar_pow(double x, double y);

#ifdef __cplusplus
}
#endif

#endif
