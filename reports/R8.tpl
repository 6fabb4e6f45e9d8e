# The bank statement of one account for a period (Rela5_Rela2).
caption "Extrato Bancário"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=8
pageHeader height=24
field NOME x=0 y=0 w=150 h=6 size=11 bold
text "EXTRATO BANCÁRIO DE {DI} A {DF}" x=0 y=7 w=150 h=5 bold
text "Conta: {E2}   Banco: {E3}   Titular: {E4}" x=0 y=12 w=200 h=5
text "Página {page} de {pages}  {date}" x=217 y=0 w=60 h=4 align=right
text "Venc." x=0 y=18 w=18 h=4 bold
text "Emissão" x=18 y=18 w=18 h=4 bold
text "Operação" x=36 y=18 w=16 h=4 bold
text "Histórico" x=52 y=18 w=100 h=4 bold
text "Nr.Doc." x=152 y=18 w=25 h=4 bold
text "Débito" x=177 y=18 w=30 h=4 bold align=right
text "Crédito" x=207 y=18 w=30 h=4 bold align=right
text "OK" x=240 y=18 w=10 h=4 bold
line x=0 y=23 w=277 h=0 pen=0.3
detail height=5
field D4 x=0 y=0 w=18 h=5 format=date
field D1 x=18 y=0 w=18 h=5 format=date
field D2 x=36 y=0 w=16 h=5
field D3 x=52 y=0 w=100 h=5
field DOC x=152 y=0 w=25 h=5
field DD x=177 y=0 w=30 h=5 format=money align=right title="Débito"
field CC x=207 y=0 w=30 h=5 format=money align=right title="Crédito"
field D6 x=240 y=0 w=10 h=5
reportFooter height=20
line x=0 y=1 w=277 h=0 pen=0.3
text "IMPOSTOS: {D12}   LIMITE: {LIMI}" x=0 y=3 w=200 h=5
text "SALDO NO BCO: {D10}   SALDO REAL: {D11}   SALDO + LIMITE: {SL}" x=0 y=9 w=277 h=5 bold
