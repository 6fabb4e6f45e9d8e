# Closing printout of a simplified service order: the rows of one order (OSRE_OSRE)
# with the work done, the amounts, the closing date and the warranty.
caption "Fechamento da Ordem de Serviço" number=A2
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9

reportHeader height=40
field N1 x=0 y=0 w=190 h=7 size=13 bold align=center
field N2 x=0 y=7 w=190 h=5 align=center
field N3 x=0 y=12 w=190 h=5 align=center
line x=0 y=18 w=190 h=0 pen=0.3
text "FECHAMENTO DA ORDEM DE SERVIÇO Nº {A2}" x=0 y=20 w=130 h=6 size=11 bold
text "Posição: {POSICAO}" x=130 y=20 w=60 h=6 align=right
text "Cliente: {A3}    Fone: {A4}" x=0 y=27 w=190 h=5
text "Entrada: {A1}    Fechamento: {FECHA}" x=0 y=32 w=190 h=5
line x=0 y=38 w=190 h=0 pen=0.2

detail height=5
field A12 x=0 y=0 w=70 h=5 title=Equipamento
field A13 x=72 y=0 w=40 h=5 title=Serie
field A14 x=114 y=0 w=76 h=5 wrap title=Problema

reportFooter height=50
text "Serviço realizado: {A21}" x=0 y=2 w=190 h=15 wrap
text "Peças:" x=110 y=19 w=40 h=5 align=right
field VP x=150 y=19 w=40 h=5 format=money align=right
text "Mão de obra:" x=110 y=24 w=40 h=5 align=right
field VM x=150 y=24 w=40 h=5 format=money align=right
text "TOTAL:" x=110 y=29 w=40 h=5 bold align=right
field VALOR x=150 y=29 w=40 h=5 format=money bold align=right
text "Garantia: {A22}" x=0 y=36 w=190 h=5
