# The CONTAS EM ABERTO of one customer, supplier or carrier (rela10_rela): TIPO the name, DI and DF the period.
caption "Extrato - Contas em Aberto"
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=8

pageHeader height=22
text "EXTRATO - CONTAS EM ABERTO" x=0 y=0 w=190 h=6 size=12 bold align=center
text "{TIPO}" x=0 y=7 w=190 h=5 bold align=center
text "Vencimento de {DI} a {DF}" x=0 y=12 w=190 h=4 align=center
text "VENC." x=0 y=16 w=20 h=5 bold
text "Nº DOC." x=21 y=16 w=20 h=5 bold
text "PAGAR" x=42 y=16 w=25 h=5 bold align=right
text "RECEBER" x=68 y=16 w=25 h=5 bold align=right
text "CONTROLE" x=95 y=16 w=18 h=5 bold
text "HISTÓRICO" x=114 y=16 w=76 h=5 bold
line x=0 y=21 w=190 h=0 pen=0.3

detail height=5
field VENC x=0 y=0 w=20 h=5 title="Venc."
field DOC x=21 y=0 w=20 h=5 title="Nº Doc."
field VALOR x=42 y=0 w=25 h=5 align=right title="PAGAR"
field VL x=68 y=0 w=25 h=5 align=right title="RECEBER"
field CONTROLE x=95 y=0 w=18 h=5 title="Controle"
field HISTO x=114 y=0 w=76 h=5 title="Histórico"

reportFooter height=8
line x=0 y=1 w=190 h=0 pen=0.3
sum VALOR x=42 y=2 w=25 h=5 align=right bold
sum VL x=68 y=2 w=25 h=5 align=right bold

pageFooter height=6
text "{date}" x=0 y=1 w=40 h=4
text "Página {page} de {pages}" x=120 y=1 w=70 h=4 align=right
