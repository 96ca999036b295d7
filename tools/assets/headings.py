"""Page headings: the title of each wizard page in each language (RGBA text)."""

from drawing import DARK_BLUE, draw_text, fit_font, sans_bold

# Per language: the image identifiers and sizes of headings A to D (download
# page; installation and options pages; licence and folder page; contact
# page) and their titles.
HEADINGS = {
    "en": [(177, (336, 42), "Downloading"),
           (178, (336, 42), "Installation"),
           (179, (336, 42), "License Agreement & Destination"),
           (205, (336, 42), "Contact Information")],
    "fr": [(195, (430, 43), "T\u00e9l\u00e9chargement"),
           (196, (430, 43), "Installation"),
           (202, (430, 43), "Contrat de licence et destination"),
           (207, (430, 43), "Coordonn\u00e9es")],
    "de": [(191, (415, 42), "Herunterladen"),
           (192, (415, 42), "Installation"),
           (201, (415, 41), "Lizenzvertrag und Zielordner"),
           (206, (415, 45), "Kontaktdaten")],
    "es": [(199, (395, 41), "Descargando"),
           (200, (395, 42), "Instalaci\u00f3n"),
           (204, (395, 42), "Contrato de licencia y destino"),
           (209, (351, 45), "Informaci\u00f3n de contacto")],
    "it": [(198, (430, 43), "Download in corso"),
           (197, (430, 43), "Installazione"),
           (203, (430, 43), "Contratto di licenza e destinazione"),
           (208, (430, 43), "Informazioni di contatto")],
}

# 193 and 194 repeat the English headings A and B.
COPIES = {193: 177, 194: 178}

FACE_SIZE = 22  # one size for every title, so pages and languages match
MARGIN = 6  # kept free at the right end
CAP_HEIGHT = 0.72  # of the face size, for Liberation Sans Bold


def title_face(title, width):
    """The common face, or a smaller one for a title too long for its image."""
    return fit_font(title, sans_bold, FACE_SIZE, width - MARGIN)


def heading(size, title, face):
    from PIL import Image

    w, h = size
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    baseline = round(h / 2 + face.size * CAP_HEIGHT / 2)
    # A light edge under the glyphs lifts them off the band.
    draw_text(img, title, face, (255, 255, 255), (1, baseline + 1), anchor="ls", alpha=200)
    draw_text(img, title, face, DARK_BLUE, (0, baseline), anchor="ls")
    return img


def all_headings():
    """{identifier: image} for every heading, copies included."""
    out = {}
    for rows in HEADINGS.values():
        for ident, size, title in rows:
            out[ident] = heading(size, title, title_face(title, size[0]))
    for copy, source in COPIES.items():
        out[copy] = out[source].copy()
    return out
