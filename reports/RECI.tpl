# One stored receipt on an A4 page (RECI_RECI).
caption "Recibo" number=CODIGO
page size=A4 orientation=portrait margin=15
font family="Liberation Sans" size=10

detail height=140
box x=0 y=0 w=180 h=135 pen=0.4
text "{R15}" x=5 y=4 w=120 h=6 size=12 bold
text "{R18}  {R20}" x=5 y=11 w=120 h=5
text "{R16}  {R17}  {R21}" x=5 y=16 w=120 h=5
text "RECIBO" x=125 y=4 w=50 h=8 size=16 bold align=right
text "Nº {CODIGO}" x=125 y=13 w=50 h=6 size=12 bold align=right
field R9 x=125 y=20 w=50 h=6 format=money size=12 bold align=right
line x=0 y=28 w=180 h=0 pen=0.3
text "Recebemos de: {R2}" x=5 y=34 w=170 h=6 bold
text "CNPJ/CPF: {R3}" x=5 y=41 w=170 h=5
text "Endereço: {R5} - {R6} - {R7} {R8}" x=5 y=47 w=170 h=5
text "A importância de {R10}" x=5 y=55 w=170 h=12 wrap
text "Referente: {R11}" x=5 y=70 w=170 h=18 wrap
text "Banco / Nº cheque: {R12}" x=5 y=90 w=170 h=5
field R4 x=110 y=100 w=65 h=5 format=date align=right
line x=95 y=120 w=80 h=0 pen=0.3
text "{R13}" x=95 y=122 w=80 h=5 align=center
