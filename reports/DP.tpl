# One duplicata (DP_DP).
caption "Duplicata" number=CODIGO
page size=A4 orientation=portrait margin=15
font family="Liberation Sans" size=9

detail height=120
box x=0 y=0 w=180 h=115 pen=0.4
text "{R15}" x=5 y=3 w=120 h=6 size=12 bold
text "{R18}" x=5 y=10 w=120 h=5
text "{R19}  {R16}  {R17}" x=5 y=15 w=120 h=5
text "CNPJ/CPF: {R20}" x=5 y=20 w=120 h=5
text "DUPLICATA" x=125 y=3 w=50 h=8 size=14 bold align=right
line x=0 y=27 w=180 h=0 pen=0.3
text "FATURA VALOR" x=5 y=29 w=35 h=4 size=7
field A2 x=5 y=33 w=35 h=5 format=money
text "FATURA Nº" x=42 y=29 w=30 h=4 size=7
field A3 x=42 y=33 w=30 h=5
text "DUPLICATA VALOR" x=74 y=29 w=35 h=4 size=7
field A4 x=74 y=33 w=35 h=5 format=money bold
text "DUPLICATA Nº" x=111 y=29 w=30 h=4 size=7
field CODIGO x=111 y=33 w=30 h=5 bold
text "VENCIMENTO" x=143 y=29 w=35 h=4 size=7
field A5 x=143 y=33 w=35 h=5 format=date bold
text "Desconto de {A6} até {A7}" x=5 y=41 w=170 h=5
text "Condições especiais: {A8}" x=5 y=47 w=170 h=5
line x=0 y=54 w=180 h=0 pen=0.3
text "Sacado: {A9}" x=5 y=57 w=170 h=5 bold
text "Endereço: {A10}" x=5 y=63 w=170 h=5
text "Município: {A11}   CEP: {A12}" x=5 y=69 w=170 h=5
text "Praça de pagamento: {A13}" x=5 y=75 w=170 h=5
text "CNPJ/CPF: {A14}   I.E.: {A15}   Fone: {A17}" x=5 y=81 w=170 h=5
text "Valor por extenso: {A16}" x=5 y=89 w=170 h=12 wrap
line x=95 y=108 w=80 h=0 pen=0.3
text "Assinatura do sacado" x=95 y=109 w=80 h=4 align=center
