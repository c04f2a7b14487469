/*
 * Solves the geometric-series sum formula for its length, sum or first term, and solves quadratics
 * with a tolerance for a single root.
 */
#include "util/geometryseries.h"

#include <cmath>
#include <iostream>

float Geometry::getLengthGeomSeries(float first, float ratio, float sum)
{
    if (ratio < 0)
        std::cerr << "(Geometry:getLengthGeomSeries): negative ratio" << std::endl;
    // Inverts sum = first*(ratio^n - 1)/(ratio - 1): first 1, ratio 2 and sum 7 give temp 8, and
    // so length log 8 / log 2 = 3.
    const float temp = (ratio - 1) * sum / first + 1;
    // A non-positive logarithm argument has no real length, and this is reported as -1.
    if (temp <= 0)
        return -1.0f;
    return std::log(temp) / std::log(ratio);
}

float Geometry::getSumGeomSeries(float first, float ratio, float length)
{
    // With first 1, ratio 2 and length 3: (1 - 8)/(1 - 2) = 7.
    return first * (1 - std::pow(ratio, length)) / (1 - ratio);
}

float Geometry::getSumInfGeomSeries(float first, float ratio)
{
    if (ratio > 1)
        std::cerr << "(Geometry:CalcLengthGeomSeries): series does not converge" << std::endl;
    // A ratio above 1 only produces a warning; the value is still returned.
    return first / (1 - ratio);
}

float Geometry::getFirstGeomSeries(float sum, float ratio, float length)
{
    return sum * (1 - ratio) / (1 - std::pow(ratio, length));
}

float Geometry::getFirstInfGeomSeries(float sum, float ratio)
{
    if (ratio > 1)
        std::cerr << "(Geometry:getFirstInfGeomSeries):series does not converge" << std::endl;
    return sum * (1 - ratio);
}

int Geometry::abcFormula(float a, float b, float c, float* s1, float* s2)
{
    const float discr = b * b - 4 * a * c;
    // A near-zero discriminant counts as one double root. s2 is then left untouched, as both
    // outputs are when 0 is returned.
    if (std::fabs(discr) < 0.0001f) {
        *s1 = -b / (2 * a);
        return 1;
    }
    if (discr < 0)
        return 0;
    const float root = std::sqrt(discr);
    *s1 = (-b + root) / (2 * a);
    *s2 = (-b - root) / (2 * a);
    return 2;
}
