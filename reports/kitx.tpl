# A computer quote printed as a sale: the rows of one quote (KITORCA_KITORCA), one
# per component line, each repeating the quote's header, the shop's name, phone and
# address (E1..E3), the totals and the instalment plan. Each component is listed
# with its code and its price to the customer (v1).
caption "Venda - Computador" number=CODIGO
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

reportHeader height=48
field E1 x=0 y=0 w=130 h=7 size=13 bold
field E2 x=0 y=7 w=130 h=5
field E3 x=0 y=12 w=130 h=5
text "VENDA" x=130 y=0 w=60 h=7 size=13 bold align=right
text "Nº {CODIGO}" x=130 y=7 w=60 h=5 size=11 bold align=right
text "Data:" x=130 y=12 w=30 h=5 align=right
field A5 x=160 y=12 w=30 h=5 format=date align=right
line x=0 y=19 w=190 h=0 pen=0.3
text "Cliente: {A6}" x=0 y=21 w=190 h=5 bold
text "Telefone: {A7}   Fax: {A8}" x=0 y=26 w=120 h=5
text "E-mail: {A10}" x=120 y=26 w=70 h=5
text "Equipamento: {A11}" x=0 y=32 w=190 h=6 size=11 bold
line x=0 y=40 w=190 h=0 pen=0.2
text "CÓDIGO" x=0 y=42 w=30 h=5 bold
text "DESCRIÇÃO" x=32 y=42 w=123 h=5 bold
text "VALOR" x=155 y=42 w=35 h=5 bold align=right
line x=0 y=47.5 w=190 h=0 pen=0.2

detail height=5
field D2 x=0 y=0 w=30 h=5 title=Código
field D1 x=32 y=0 w=123 h=5 title=Descrição
field v1 x=155 y=0 w=35 h=5 format=money align=right title=Valor

reportFooter height=50
line x=0 y=1 w=190 h=0 pen=0.3
text "TOTAL À VISTA R$" x=100 y=3 w=55 h=6 size=11 bold align=right
field A39 x=155 y=3 w=35 h=6 size=11 bold format=money align=right
text "Parcelamento: {P3}" x=0 y=3 w=98 h=5
text "Entrada R$" x=0 y=8 w=25 h=5
field P2 x=25 y=8 w=25 h=5 format=money align=right
text "Parcela R$" x=55 y=8 w=25 h=5
field P5 x=80 y=8 w=25 h=5 format=money align=right
text "A prazo R$" x=0 y=13 w=25 h=5
field P1 x=25 y=13 w=25 h=5 format=money align=right
text "Vendedor: {A3}" x=0 y=22 w=190 h=5
line x=20 y=40 w=70 h=0 pen=0.2
text "Assinatura do cliente" x=20 y=41 w=70 h=5 align=center
line x=110 y=40 w=70 h=0 pen=0.2
text "{E1}" x=110 y=41 w=70 h=5 align=center

pageFooter height=6
text "Página {page} de {pages}" x=140 y=0 w=50 h=5 align=right
