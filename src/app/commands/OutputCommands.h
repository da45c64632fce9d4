#pragma once

#include "app/commands/CommandFamily.h"
#include "export/ExportCommands.h"

namespace kanvix {

/// Exports and printing.
class OutputCommands : public CommandFamily
{
public:
    using CommandFamily::CommandFamily;

    void slot_ExportImageToClipboard() { ExportImageToClipboard(&m_window, m_doc); }
    void slot_ExportCurrentPageToImage() { ExportCurrentPageToImage(&m_window, m_doc); }
    void slot_ExportImage() { ExportImage(&m_window, m_doc); }
    void slot_ExportPDF() { ExportPDF(&m_window, m_doc); }
    void slot_ExportHtml() { ExportHtml(&m_window, m_doc); }
    void slot_Print() { Print(&m_window, m_doc); }
};

} // namespace kanvix
