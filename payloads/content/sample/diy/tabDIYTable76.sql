CREATE TABLE tabDIYTable76 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F558 nvarchar(50) NULL,
	F559 nvarchar(100) NULL,
	F560 nvarchar(50) NULL,
	F561 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable76_ID on tabDIYTable76(ID,iOrd)
