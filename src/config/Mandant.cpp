/*
 * Keeps the process-wide company. Laden copies one company's section from the INI file, and on
 * failure it remembers the file name so that Check_Gelesen can retry later with the same company
 * number.
 */
#include "Mandant.h"

#include "config/INIMandantObject.h"
#include "platform/AppError.h"
#include "platform/ProcessSingleton.h"

void TMandant::Laden(const QString &dateiname, uint8_t mandantnr)
{
    try {
        MandantData = TINIMandantObject(dateiname, mandantnr).MandantData;
        m_ungelesen.clear();
    } catch (const AppError &) {
        // Without its texts the company keeps its number: the company folder depends on it.
        MandantData = TMandantData();
        m_ungelesen = dateiname;
        MandantData.MandantNummer = mandantnr;
        throw;
    }
    // Whatever number the loaded section carried, the company takes the number it was asked for.
    MandantData.MandantNummer = mandantnr;
}

void TMandant::Check_Gelesen()
{
    if (!m_ungelesen.isEmpty())
        Laden(m_ungelesen, MandantData.MandantNummer);
}

TMandant &Mandant()
{
    return ProcessSingleton<TMandant>::get();
}

void ResetMandant()
{
    ProcessSingleton<TMandant>::reset();
}
