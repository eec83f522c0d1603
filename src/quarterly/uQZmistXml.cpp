// The contents element of a quarterly report in Report.xml.

#include "quarterly/uQZmist.h"

namespace vz {

xml::Element TfQZmist::WriteToXML(xml::Element Node, bool)
{
    writeContentsElement(Node);
    return Node;
}

} // namespace vz
